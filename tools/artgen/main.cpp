// atelier-artgen: draws the game's art from code and packs it into sprite bundles.
//   atelier-artgen <family> --content DIR --out DATA_DIR [--icons ICONS_JSON] [--part K/N] [--stamp FILE]
//     family: items | room | thumbs | interface | levels | diary
//   atelier-artgen --sheet OUT.png --content DIR [--icons ICONS_JSON]
//   atelier-artgen --cast OUT.png --content DIR   (every portrait, and every emote on the player's)
//   atelier-artgen music --track home|story|judging --out BGM.wav
//   atelier-artgen sound --effect tap|puton|star|reward --out SFX.wav
//   atelier-artgen appicon --out ICON_DIR [--icons ICONS_JSON]   (the desktop icon, hicolor sizes)
//   atelier-artgen --contact OUT.png BUNDLE...   (every sprite of the bundles, labelled)
#include <cstdio>
#include <fstream>
#include <string>

#include "app_icon.h"
#include "art_context.h"
#include "families.h"
#include "music.h"

namespace {

int Usage() {
  std::fprintf(
      stderr,
      "usage: atelier-artgen items|room|thumbs|interface|levels|diary|promo --content DIR --out DATA_DIR\n"
      "                      [--icons ICONS_JSON] [--part K/N] [--stamp FILE]\n"
      "       atelier-artgen --sheet OUT.png --content DIR [--icons ICONS_JSON]\n"
      "       atelier-artgen --cast OUT.png --content DIR\n"
      "       atelier-artgen music --track home|story|judging --out OUT.wav\n"
      "       atelier-artgen sound --effect tap|puton|star|reward --out OUT.wav\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string family, content, out, icons, stamp, sheet, cast, piece;
  if (argc >= 3 && std::string(argv[1]) == "--contact")
    return artgen::MakeContactSheet(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  int part = 0, parts = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--content")
      ok = value(content);
    else if (arg == "--out")
      ok = value(out);
    else if (arg == "--icons")
      ok = value(icons);
    else if (arg == "--stamp")
      ok = value(stamp);
    else if (arg == "--sheet")
      ok = value(sheet);
    else if (arg == "--cast")
      ok = value(cast);
    else if (arg == "--track" || arg == "--effect")
      ok = value(piece);
    else if (arg == "--part") {
      std::string p;
      ok = value(p) && std::sscanf(p.c_str(), "%d/%d", &part, &parts) == 2 && parts > 0 && part >= 0 &&
           part < parts;
    } else if (family.empty() && arg[0] != '-')
      family = arg;
    else
      ok = false;
    if (!ok) {
      std::fprintf(stderr, "atelier-artgen: bad argument %s\n", arg.c_str());
      return Usage();
    }
  }
  if (family == "appicon") {
    // Needs no content: `--out` is the hicolor tree to fill.
    if (out.empty()) return Usage();
    const artgen::IconSet set(icons);
    int rc = artgen::MakeAppIcons(set, out);
    if (rc == 0 && !stamp.empty()) std::ofstream(stamp) << family << "\n";
    return rc;
  }
  if (family == "music" || family == "sound") {
    // Needs no content: `--out` names the WAV file.
    if (out.empty() || piece.empty()) return Usage();
    int rc = family == "music" ? artgen::MakeMusic(piece, out) : artgen::MakeSoundEffect(piece, out);
    if (rc == 0 && !stamp.empty()) std::ofstream(stamp) << family << "\n";
    return rc;
  }
  if (content.empty()) return Usage();
  artgen::ArtContext ctx(content, icons);
  if (!icons.empty() && !ctx.icons.loaded())
    std::fprintf(stderr, "atelier-artgen: icon set %s not found, drawing plain badges instead\n",
                 icons.c_str());
  if (ctx.dress.empty())
    std::fprintf(stderr, "atelier-artgen: no clothing table under %s\n", content.c_str());
  if (!sheet.empty()) return artgen::MakeSheets(ctx, sheet);
  if (!cast.empty()) return artgen::MakeCastSheet(ctx, cast);
  if (out.empty()) return Usage();
  int rc;
  if (family == "items")
    rc = artgen::MakeItemLayers(ctx, out, part, parts);
  else if (family == "room")
    rc = artgen::MakeRoomElements(ctx, out);
  else if (family == "thumbs")
    rc = artgen::MakeThumbnails(ctx, out, part, parts);
  else if (family == "interface")
    rc = artgen::MakeInterface(ctx, out, part, parts);
  else if (family == "levels")
    rc = artgen::MakeLevelArt(ctx, out);
  else if (family == "diary")
    rc = artgen::MakeDiaryArt(out);
  else if (family == "promo")
    rc = artgen::MakePromoArt(ctx, out);
  else
    return Usage();
  if (rc == 0 && !stamp.empty()) std::ofstream(stamp) << family << "\n";
  return rc;
}
