/*
 * Sends clipboard calls to the installed backend, or to a static string when there is none.
 */
#include "platform/app/clipboard.h"

#include "platform/backend/backend.h"

namespace platform {
namespace {
std::string& LocalClipboard() {
  static std::string text;
  return text;
}
IBackend* clipboardBackend = nullptr;
}  // namespace

std::string Clipboard::Get() {
  if (!clipboardBackend) return LocalClipboard();
  return clipboardBackend->ClipboardText();
}

bool Clipboard::Set(const std::string& utf8) {
  // Written even with a backend, so once that is removed Get returns the last text set here.
  LocalClipboard() = utf8;
  if (!clipboardBackend) return true;
  return clipboardBackend->SetClipboardText(utf8);
}

void Clipboard::SetBackend(IBackend* backend) {
  clipboardBackend = backend;
}

}  // namespace platform
