#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "canvas.h"
#include "families.h"
#include "level_scene_art.h"
#include "scene_art.h"

namespace artgen {
namespace {

struct LevelTheme {
  const char* icon;
  const char* colour;
};
// The map emblem and colour of level n: theme (n - 1) % 12. The places themselves are drawn by
// DrawLevelScene.
const LevelTheme kThemes[] = {{"cherry-blossom", "F7B2C9"},
                              {"beach-with-umbrella", "8FD3F4"},
                              {"teacup-without-handle", "FFD36E"},
                              {"performing-arts", "B9A6F0"},
                              {"ice-skate", "BFD8F6"},
                              {"birthday-cake", "F2626B"},
                              {"camera-with-flash", "9AD3A8"},
                              {"crown", "6A5AAE"},
                              {"tulip", "B7E07A"},
                              {"microphone", "5A7BD0"},
                              {"maple-leaf", "F2A03A"},
                              {"dress", "E07AB8"}};
constexpr int kThemeCount = sizeof(kThemes) / sizeof(kThemes[0]);

struct LevelNames {
  int id;
  std::string dialog, cover, color, dress, judge;
};

std::vector<LevelNames> Levels(const ArtContext& ctx) {
  std::vector<LevelNames> out;
  for (const auto& row : ctx.levels) {
    out.push_back({row.value("ID", 0), row.value("dialogSene", ""), row.value("coverSene", ""),
                   row.value("colorSene", ""), row.value("dressSene", ""), row.value("evaluateSene", "")});
  }
  if (out.empty())
    for (int id = 1; id <= kThemeCount; ++id) {
      std::string n = std::to_string(id);
      out.push_back({id, "dialog_" + n, "cover_" + n, "color_" + n, "dress_" + n, "judge_" + n});
    }
  return out;
}

// The ending's background as the tuning rows name it ("endingScene"); empty when they name none.
std::string EndingSceneName(const ArtContext& ctx) {
  for (const auto& row : ctx.global)
    if (row.value("stringID", "") == "endingScene") return row.value("param1", "");
  return "";
}

const LevelTheme& ThemeOf(int id) {
  return kThemes[((id - 1) % kThemeCount + kThemeCount) % kThemeCount];
}

}  // namespace

int MakeLevelArt(const ArtContext& ctx, const std::string& data_dir) {
  std::vector<pack::NamedImage> choose, color;
  std::set<std::string> seen;
  const std::vector<LevelNames> levels = Levels(ctx);
  for (const LevelNames& level : levels) {
    const LevelTheme& theme = ThemeOf(level.id);
    Rgb c = Hex(theme.colour);
    for (auto [name, view] :
         {std::pair{level.dialog, SceneView::Dialogue}, std::pair{level.dress, SceneView::Dressing},
          std::pair{level.judge, SceneView::Judging}}) {
      if (name.empty() || !seen.insert(name).second) continue;
      Canvas bg(1920, 1080);
      DrawLevelScene(bg.cr(), ctx.icons, level.id, view, c, 1920, 1080);
      // Thirty-odd screen-sized pictures: the fast encoding keeps the build's art step short.
      choose.push_back({name, bg.ToRgba(), platform::PngCompression::kFast});
    }
    if (!level.cover.empty() && seen.insert(level.cover).second) {
      // Map icon: a round badge with the level's emblem and its number.
      Canvas cover(240, 240);
      cairo_t* cr = cover.cr();
      Ellipse(cr, 120, 124, 108, 108);
      SetColor(cr, Darker(c, 0.8));
      cairo_fill(cr);
      Ellipse(cr, 120, 118, 108, 108);
      FillOutlined(cr, Lighter(c, 0.5), Hex("FFFFFF"), 10);
      ctx.icons.Draw(cr, theme.icon, 50, 40, 140);
      Ellipse(cr, 190, 190, 34, 34);
      FillOutlined(cr, Hex("FFFFFF"), c, 6);
      Text(cr, std::to_string(level.id), 190, 190, 38, Darker(c, 0.7));
      choose.push_back({level.cover, cover.ToRgba()});
    }
    if (!level.color.empty() && seen.insert(level.color).second) {
      // Map entry background: a card in the level's colour with a soft pattern.
      Canvas card(420, 240);
      cairo_t* cr = card.cr();
      RoundedRect(cr, 6, 12, 408, 222, 36);
      SetColor(cr, Darker(c, 0.8));
      cairo_fill(cr);
      RoundedRect(cr, 6, 6, 408, 222, 36);
      FillOutlined(cr, c, Hex("FFFFFF"), 8);
      cairo_save(cr);
      RoundedRect(cr, 6, 6, 408, 222, 36);
      cairo_clip(cr);
      for (double x = 20; x < 420; x += 56)
        for (double y = 20; y < 240; y += 56) {
          Heart(cr, x + std::fmod(y, 112) / 2, y, 9);
          SetColor(cr, Hex("FFFFFF"), 0.25);
          cairo_fill(cr);
        }
      cairo_restore(cr);
      color.push_back({level.color, card.ToRgba()});
    }
  }
  // The ending follows the last level's show, so it is seen in that level's place once the show
  // is over; a name that is already a level's picture keeps that picture.
  const std::string ending = EndingSceneName(ctx);
  if (!ending.empty() && !levels.empty() && seen.insert(ending).second) {
    int last = 0;
    for (const LevelNames& level : levels) last = std::max(last, level.id);
    Canvas bg(1920, 1080);
    DrawLevelScene(bg.cr(), ctx.icons, last, SceneView::AfterShow, Hex(ThemeOf(last).colour), 1920, 1080);
    choose.push_back({ending, bg.ToRgba(), platform::PngCompression::kFast});
  }
  // The locked entry's shade: the card's outline in white, so that tinted and stretched like
  // the card it darkens exactly the card and nothing around its rounded corners.
  Canvas shade(420, 240);
  RoundedRect(shade.cr(), 6, 12, 408, 222, 36);
  RoundedRect(shade.cr(), 6, 6, 408, 222, 36);
  SetColor(shade.cr(), Hex("FFFFFF"));
  cairo_fill(shade.cr());
  color.push_back({"color_shade", shade.ToRgba()});
  int failures = !WriteAtlas(data_dir, "choosescene", choose);
  failures += !WriteAtlas(data_dir, "colorscene", color);
  return failures ? 1 : 0;
}

void FrontScreens(const ArtContext& ctx, std::vector<pack::NamedImage>& out) {
  {
    Canvas bg(1920, 1080);
    DrawBackground(bg.cr(), ctx.icons, "bg_candy", 1920, 1080);
    // Two dolls from the suit book greet the player.
    std::vector<int> a = BaseOutfit(), b = {1003, 4003, 5002, 4061};
    for (int id : SuitItems(ctx, 2)) a.push_back(id);
    for (int id : SuitItems(ctx, 6)) b.push_back(id);
    Paint(bg.cr(), RenderDressed(ctx, a, "F2D27A"), 1180, 120, 0.95);
    Paint(bg.cr(), RenderDressed(ctx, b, "8A5A3A"), 1480, 160, 0.9);
    out.push_back({"start_bg", bg.ToRgba()});
  }
  for (auto [name, title] : std::vector<std::pair<const char*, const char*>>{
           {"start_title_en", "Doll Atelier"}, {"start_title_cn", "娃娃时装屋"}}) {
    Canvas c(1000, 300);
    cairo_t* cr = c.cr();
    cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 150);
    cairo_text_extents_t e;
    cairo_text_extents(cr, title, &e);
    double s = std::min(1.0, 920 / e.width);
    cairo_translate(cr, 500, 150);
    cairo_scale(cr, s, s);
    cairo_rotate(cr, -0.04);
    cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
    cairo_text_path(cr, title);
    SetColor(cr, Hex("FFFFFF"));
    cairo_set_line_width(cr, 34);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex("C84C78"));
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex("F28AA8"));
    cairo_fill(cr);
    cairo_identity_matrix(cr);
    Star(cr, 930, 60, 34, 14);
    Star(cr, 70, 240, 24, 10);
    SetColor(cr, Hex("FFC83A"));
    cairo_fill(cr);
    out.push_back({name, c.ToRgba()});
  }
  // Opening story pictures: the heroine at home, finding the atelier, dressing up with friends.
  struct Scene {
    const char* name;
    const char* background;
    std::vector<std::pair<int, double>> dolls;  // suit-book entry (0: base outfit) and x
  };
  const Scene kScenes[] = {{"opening_1", "bg_bedroom", {{6, 760}}},
                           {"opening_2", "bg_castle", {{1, 520}, {8, 1000}}},
                           {"opening_3", "bg_stage", {{2, 360}, {9, 760}, {4, 1160}}}};
  const char* hairs[] = {"8A5A3A", "F2D27A", "E0554E"};
  for (const Scene& scene : kScenes) {
    Canvas c(1920, 1080);
    DrawBackground(c.cr(), ctx.icons, scene.background, 1920, 1080);
    int n = 0;
    for (const auto& [suit, x] : scene.dolls) {
      std::vector<int> ids = BaseOutfit();
      for (int id : SuitItems(ctx, suit)) ids.push_back(id);
      Paint(c.cr(), RenderDressed(ctx, ids, hairs[n++ % 3]), x, 90, 0.98);
    }
    out.push_back({scene.name, c.ToRgba()});
  }
  Canvas start(360, 140);
  RoundedRect(start.cr(), 4, 14, 352, 122, 61);
  SetColor(start.cr(), Hex("C84C78"));
  cairo_fill(start.cr());
  RoundedRect(start.cr(), 4, 4, 352, 122, 61);
  FillOutlined(start.cr(), Hex("F28AA8"), Hex("FFFFFF"), 8);
  cairo_move_to(start.cr(), 160, 38);
  cairo_line_to(start.cr(), 216, 65);
  cairo_line_to(start.cr(), 160, 92);
  cairo_close_path(start.cr());
  SetColor(start.cr(), Hex("FFFFFF"));
  cairo_fill(start.cr());
  out.push_back({"start_button", start.ToRgba()});
}

}  // namespace artgen
