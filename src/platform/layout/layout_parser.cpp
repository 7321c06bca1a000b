// Layout JSON to LayoutTemplate: node members, rect members, component lists and includes.
// Bad members are reported with their JSON path and skipped; a file that is missing or not
// valid JSON fails as a whole with the line:column of the problem.
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/fs/file_io.h"
#include "platform/fs/paths.h"
#include "platform/layout/layout.h"
#include "platform/layout/layout_hooks.h"
#include "platform/log.h"

namespace platform {
namespace {

// Deeper than any real screen; stops runaway nesting from exhausting the stack.
constexpr int kMaxDepth = 64;

std::string LineColumn(std::string_view text, std::size_t byte) {
  // nlohmann reports the 1-based index of the byte it stopped at.
  const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  int line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return std::to_string(line) + ":" + std::to_string(end - lineStart + 1);
}

// Strips up to two prefixes, each only when it is present, so a message of another form comes
// through unchanged. The position is dropped because ParseText puts its own line:column in front.
std::string ShortParseMessage(std::string what) {
  // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error while
  // parsing value ..." -> "syntax error while parsing value ...".
  if (!what.empty() && what.front() == '[') {
    const std::size_t close = what.find("] ");
    if (close != std::string::npos) what.erase(0, close + 2);
  }
  // rfind with start 0 is a prefix test. The first ": " after it ends the position part, so later
  // colons in the message survive.
  if (what.rfind("parse error", 0) == 0) {
    const std::size_t colon = what.find(": ");
    if (colon != std::string::npos) what.erase(0, colon + 2);
  }
  return what;
}

// Resource paths are relative and stay inside the content folder.
bool IsSafeResourcePath(std::string_view path) {
  // Checked part by part between slashes, so "ui//shop", "./shop" and "ui/../shop" are all
  // refused. ParseFile relies on this before it builds a file name.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  // The <= lets the loop run once more when the path ends in a slash: "ui/" reaches start = 3 =
  // size, finds an empty part and is refused.
  while (start <= path.size()) {
    // find gives npos for the last part, which min turns into the path's size; start then becomes
    // size + 1 and ends the loop.
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

}  // namespace

// One parser serves one file, since file_ names the source in messages and component entries. An
// include gets a parser of its own that shares the includes map and starts from a copy of the
// stack.
class LayoutParser {
 public:
  // The map stays owned by the caller and must outlive the parser.
  explicit LayoutParser(std::map<std::string, std::shared_ptr<const LayoutTemplate>>* includes)
      : includes_(includes) {}

  // Returns null only when the text is not valid JSON or its root is not an object. Bad members
  // inside the tree are logged and skipped, and the template is still returned.
  std::shared_ptr<const LayoutTemplate> ParseText(std::string_view text, const std::string& file,
                                                  const std::string& resourcePath, std::string* error) {
    nlohmann::json doc;
    try {
      doc = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
      return Fail(file + ":" + LineColumn(text, e.byte) + ": malformed JSON: " + ShortParseMessage(e.what()),
                  error);
    } catch (const nlohmann::json::exception& e) {
      // Number overflow and the like come without a position; the message quotes the text.
      return Fail(file + ": malformed JSON: " + ShortParseMessage(e.what()), error);
    }
    if (!doc.is_object()) return Fail(file + ":1:1: a layout must be a JSON object", error);
    auto layout = std::make_shared<LayoutTemplate>();
    layout->resourcePath_ = resourcePath;
    layout->file_ = std::make_shared<const std::string>(file);
    // Must be set before ParseNode, because Bad() dereferences file_ and ParseComponents stores it
    // in each entry.
    file_ = layout->file_;
    ParseNode(doc, "", layout->root_, 0);
    return layout;
  }

  // Goes from resource path to file name to text, then hands over to ParseText. Each failure ends
  // in Fail(), so it is logged even when the caller passes no error string.
  std::shared_ptr<const LayoutTemplate> ParseFile(const std::string& resourcePath, std::string* error) {
    if (!IsSafeResourcePath(resourcePath)) {
      return Fail("\"" + resourcePath + "\" is not a layout resource path inside the content folder", error);
    }
    const std::string file = Paths::LayoutFile(resourcePath);
    std::string readError;
    std::optional<std::string> text = ReadFileText(file, &readError);
    if (!text) {
      return Fail(readError.empty() ? file + ": cannot read the layout" : readError, error);
    }
    return ParseText(*text, file, resourcePath, error);
  }

  std::vector<std::string> stack;  // Resource paths being loaded, for include cycles.

 private:
  // Always returns null, so callers can report and leave in one statement. error may be null.
  std::shared_ptr<const LayoutTemplate> Fail(const std::string& message, std::string* error) {
    Log("layout: " + message);
    if (error) *error = message;
    return nullptr;
  }

  // For problems that cost one member or entry, not the file; parsing goes on after it.
  void Bad(const std::string& path, const std::string& message) const {
    Log("layout: " + *file_ + ": " + path + ": " + message);
  }

  // With allowNumber, a single number fills both axes: 1.5 becomes {1.5, 1.5}. Anything unusable
  // is reported here, so callers need only test for a value.
  std::optional<Vec2> ReadVec2(const nlohmann::json& v, const std::string& path,
                               bool allowNumber = false) const {
    if (allowNumber && v.is_number() && std::isfinite(v.get<double>())) {
      const float s = v.get<float>();
      return Vec2{s, s};
    }
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
        std::isfinite(v[0].get<double>()) && std::isfinite(v[1].get<double>())) {
      return Vec2{v[0].get<float>(), v[1].get<float>()};
    }
    Bad(path, "expected an array of 2 numbers");
    return std::nullopt;
  }

  // Writes only members that are present and readable. The rest keep what out already holds, which
  // is how a node overrides single values of an included layout.
  void ParseRect(const nlohmann::json& rect, const std::string& path, LayoutTemplate::NodeEntry& out) const {
    if (!rect.is_object()) {
      Bad(path, "expected an object");
      return;
    }
    struct Field {
      const char* name;
      // A pointer to member lets one loop fill all the Vec2 members; each target is an optional,
      // so an absent member stays distinguishable from zero.
      std::optional<Vec2> LayoutTemplate::NodeEntry::*target;
    };
    static constexpr Field kFields[] = {{"anchorMin", &LayoutTemplate::NodeEntry::anchorMin},
                                        {"anchorMax", &LayoutTemplate::NodeEntry::anchorMax},
                                        {"pivot", &LayoutTemplate::NodeEntry::pivot},
                                        {"pos", &LayoutTemplate::NodeEntry::pos},
                                        {"size", &LayoutTemplate::NodeEntry::size},
                                        {"scale", &LayoutTemplate::NodeEntry::scale}};
    for (const Field& f : kFields) {
      auto it = rect.find(f.name);
      if (it == rect.end()) continue;
      // Only scale accepts a single number for both axes.
      const bool scale = std::string_view(f.name) == "scale";
      if (auto v = ReadVec2(*it, JoinLayoutPath(path, f.name), scale)) out.*f.target = v;
    }
    if (auto it = rect.find("rotation"); it != rect.end()) {
      if (it->is_number() && std::isfinite(it->get<double>())) {
        out.rotation = it->get<float>();
      } else {
        Bad(JoinLayoutPath(path, "rotation"), "expected a number");
      }
    }
  }

  // Appends to out.components, so components that came from an include stay in front and the
  // node's own follow.
  void ParseComponents(const nlohmann::json& list, const std::string& path,
                       LayoutTemplate::NodeEntry& out) const {
    if (!list.is_array()) {
      Bad(path, "expected an array");
      return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The index is the position in the JSON array, so skipping a bad entry does not shift the
      // paths reported for later ones.
      const std::string itemPath = path + "[" + std::to_string(i) + "]";
      const nlohmann::json& c = list[i];
      if (!c.is_object()) {
        Bad(itemPath, "expected an object");
        continue;
      }
      auto type = c.find("type");
      if (type == c.end() || !type->is_string() || type->get<std::string>().empty()) {
        Bad(JoinLayoutPath(itemPath, "type"), "expected the component type name");
        continue;
      }
      // File and path travel with each entry because an include mixes components from several
      // files in one tree, and errors at instantiation must name the right one.
      out.components.push_back({type->get<std::string>(), c, file_, itemPath});
    }
  }

  // Replaces `out` with the included layout's root, then lets this entry's members override it.
  bool ApplyInclude(const nlohmann::json& include, const std::string& path, LayoutTemplate::NodeEntry& out) {
    if (!include.is_string() || include.get<std::string>().empty()) {
      Bad(path, "expected a layout resource path");
      return false;
    }
    const std::string resource = include.get<std::string>();
    // The stack holds the chain of layouts now being loaded. If A includes B and B includes A, the
    // stack is A, B when A is looked up again, and the include is refused instead of recursing
    // forever.
    if (std::find(stack.begin(), stack.end(), resource) != stack.end()) {
      Bad(path, "layout \"" + resource + "\" includes itself");
      return false;
    }
    std::shared_ptr<const LayoutTemplate> included;
    if (auto it = includes_->find(resource); it != includes_->end()) {
      included = it->second;
    } else {
      LayoutParser inner(includes_);
      // The resource is pushed on a copy, so two siblings may include the same layout without it
      // looking like a cycle.
      inner.stack = stack;
      inner.stack.push_back(resource);
      // No error string is needed: the inner parser logs its own failure, and the message below
      // adds where the include stood.
      included = inner.ParseFile(resource, nullptr);
      if (included) includes_->emplace(resource, included);
    }
    if (!included) {
      Bad(path, "layout \"" + resource + "\" could not be loaded");
      return false;
    }
    // Overwrites the whole entry, so this must run before any other member is read.
    out = included->root();
    return true;
  }

  // The include comes first and the node's other members are laid over it: name, active and rect
  // values replace, components and children append.
  void ParseNode(const nlohmann::json& node, const std::string& path, LayoutTemplate::NodeEntry& out,
                 int depth) {
    // The root has depth 0, so depth 64 is still parsed. A child at depth 65 is reported and stays
    // in the tree as an entry with default values.
    if (depth > kMaxDepth) {
      Bad(path, "nested too deeply");
      return;
    }
    if (auto it = node.find("include"); it != node.end()) {
      ApplyInclude(*it, JoinLayoutPath(path, "include"), out);
    }
    if (auto it = node.find("name"); it != node.end()) {
      if (it->is_string()) {
        out.name = it->get<std::string>();
      } else {
        Bad(JoinLayoutPath(path, "name"), "expected a string");
      }
    }
    if (auto it = node.find("active"); it != node.end()) {
      if (it->is_boolean()) {
        out.active = it->get<bool>();
      } else {
        Bad(JoinLayoutPath(path, "active"), "expected true or false");
      }
    }
    if (auto it = node.find("rect"); it != node.end()) ParseRect(*it, JoinLayoutPath(path, "rect"), out);
    if (auto it = node.find("components"); it != node.end()) {
      ParseComponents(*it, JoinLayoutPath(path, "components"), out);
    }
    if (auto it = node.find("children"); it != node.end()) {
      const std::string childrenPath = JoinLayoutPath(path, "children");
      if (!it->is_array()) {
        Bad(childrenPath, "expected an array");
        return;
      }
      for (std::size_t i = 0; i < it->size(); ++i) {
        const std::string childPath = childrenPath + "[" + std::to_string(i) + "]";
        const nlohmann::json& child = (*it)[i];
        if (!child.is_object()) {
          Bad(childPath, "expected an object");
          continue;
        }
        LayoutTemplate::NodeEntry desc;
        // The probe's content is thrown away; only success matters. ParseNode applies the include
        // again, and that second lookup is answered from the includes map.
        if (child.contains("include")) {
          // A failed include leaves nothing at that place.
          LayoutTemplate::NodeEntry probe;
          if (!ApplyInclude(child["include"], JoinLayoutPath(childPath, "include"), probe)) continue;
        }
        ParseNode(child, childPath, desc, depth + 1);
        out.children.push_back(std::move(desc));
      }
    }
  }

  // Layouts loaded so far by resource path, shared by all parsers of one load; not owned.
  std::map<std::string, std::shared_ptr<const LayoutTemplate>>* includes_;
  // Null until ParseText sets it.
  std::shared_ptr<const std::string> file_;
};

// The map lives for this call only, so a file included several times is read once per load, and
// the next load reads it afresh. Starting the stack with the layout itself catches a direct
// self-include.
std::shared_ptr<const LayoutTemplate> LoadLayout(const std::string& resourcePath, std::string* error) {
  std::map<std::string, std::shared_ptr<const LayoutTemplate>> includes;
  LayoutParser parser(&includes);
  parser.stack.push_back(resourcePath);
  return parser.ParseFile(resourcePath, error);
}

// The text has no resource path, so the stack starts empty; file serves for messages only.
// Includes in the text are still loaded from the content folder.
std::shared_ptr<const LayoutTemplate> ParseLayout(std::string_view text, const std::string& file,
                                                  std::string* error) {
  std::map<std::string, std::shared_ptr<const LayoutTemplate>> includes;
  LayoutParser parser(&includes);
  return parser.ParseText(text, file, "", error);
}

}  // namespace platform
