// Second-series face parts and accessories: eyes, brows and mouths; glasses and makeup; hats and
// hair accessories; bags and gloves; wings; necklaces and earrings.
#include <cmath>
#include <string>
#include <vector>

#include "doll_parts.h"

namespace artgen {
namespace {

// Stroking uses up the current path, so a caller that wants a second line over the first has to
// trace the path again.
void Stroke(cairo_t* cr, Rgb c, double width, double alpha = 1) {
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// ---- eyes, brows, mouths

void Iris(cairo_t* cr, double x, double y, double rx, double ry, Rgb iris) {
  // The outlined disc comes first, then a lighter glow in its lower part, the pupil, and a white
  // highlight on top; each covers part of what is below it.
  Ellipse(cr, x, y, rx, ry);
  FillOutlined(cr, iris, Darker(iris, 0.6), 3);
  cairo_save(cr);
  Ellipse(cr, x, y, rx, ry);
  // The glow reaches past the iris and is cut to its shape. With `ry` 32 it spans about 3 to 48
  // units below the centre, while the iris ends at 32. The restore lifts the clip again for the
  // pupil and highlight.
  cairo_clip(cr);
  Ellipse(cr, x, y + ry * 0.8, rx + 3, ry * 0.7);
  SetColor(cr, Lighter(iris, 0.35));
  cairo_fill(cr);
  cairo_restore(cr);
  Ellipse(cr, x, y + 2, rx * 0.48, ry * 0.48);
  SetColor(cr, Darker(iris, 0.45));
  cairo_fill(cr);
  // The offset is not mirrored, so the highlight is at the upper left in both eyes, as if lit from
  // one side.
  Ellipse(cr, x - rx * 0.33, y - ry * 0.36, rx * 0.32, ry * 0.3);
  SetColor(cr, kWhite);
  cairo_fill(cr);
}

// Returns true once a known shape is drawn; for an unknown name it returns false and has drawn
// nothing. Eyes are drawn in pairs, while mouths share one anchor point on the centre line.
bool Face(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item);
  if (s == "eye_almond" || s == "eye_cat" || s == "eye_big" || s == "eye_sleepy") {
    for (int side = 0; side < 2; ++side) {
      // `out` points away from the nose, -1 for the left eye and 1 for the right, so one set of
      // offsets can serve both sides.
      double x = side ? kEyeRX : kEyeLX, out = side ? 1 : -1;
      if (s == "eye_big") {
        Iris(cr, x, kEyeY, 25, 32, c);
        // A second, small highlight, diagonally opposite the one that Iris draws.
        Ellipse(cr, x + 8, kEyeY + 12, 4, 4);
        SetColor(cr, kWhite);
        cairo_fill(cr);
      } else if (s == "eye_sleepy") {
        cairo_save(cr);
        // Keeps only what lies below `kEyeY` - 6. The iris reaches up to `kEyeY` - 24, so its top
        // 18 units are hidden as if by a lowered lid.
        cairo_rectangle(cr, x - 30, kEyeY - 6, 60, 40);
        cairo_clip(cr);
        Iris(cr, x, kEyeY, 20, 24, c);
        cairo_restore(cr);
        cairo_move_to(cr, x - 24, kEyeY - 4);
        cairo_curve_to(cr, x - 10, kEyeY - 10, x + 10, kEyeY - 10, x + 24, kEyeY - 4);
        Stroke(cr, kInk, 5);
        // The lid line just drawn takes the place of the shared lash line below, so that one is
        // skipped.
        continue;
      } else {
        Iris(cr, x, kEyeY + 2, 19, s == "eye_cat" ? 22 : 20, c);
        if (s == "eye_cat") {
          Ellipse(cr, x, kEyeY + 2, 3.5, 14);
          SetColor(cr, Darker(c, 0.3));
          cairo_fill(cr);
        }
      }
      // Upper lash line; the cat eye flicks up further at the outer corner.
      cairo_move_to(cr, x - 24 * -out, kEyeY - 8);
      cairo_curve_to(cr, x - 10 * -out, kEyeY - 26, x + 12 * out, kEyeY - 26, x + 24 * out, kEyeY - 12);
      cairo_line_to(cr, x + (s == "eye_cat" ? 36 : 30) * out, kEyeY - (s == "eye_cat" ? 30 : 20));
      Stroke(cr, kInk, 5);
    }
    return true;
  }
  if (s == "brow_dot") {
    for (double x : {kEyeLX, kEyeRX}) {
      Ellipse(cr, x - 4, kEyeY - 48, 9, 6);
      SetColor(cr, c);
      cairo_fill(cr);
    }
    return true;
  }
  // The middle of the mouth, on the face's vertical axis at x 300.
  double x = 300, y = 296;
  if (s == "mouth_tongue") {
    cairo_move_to(cr, x - 16, y - 4);
    cairo_curve_to(cr, x - 8, y + 10, x + 8, y + 10, x + 16, y - 4);
    Stroke(cr, Darker(c, 0.8), 5);
    // Drawn after the lip line, so the tongue overlaps it, slightly right of the centre.
    Ellipse(cr, x + 5, y + 9, 7, 7);
    FillOutlined(cr, Hex("F28AA0"), Darker(c, 0.8), 2.5);
    return true;
  }
  if (s == "mouth_o") {
    Ellipse(cr, x, y + 2, 9, 11);
    FillOutlined(cr, Darker(c, 0.7), Darker(c, 0.55), 3);
    return true;
  }
  if (s == "mouth_smirk") {
    cairo_move_to(cr, x - 14, y + 2);
    cairo_curve_to(cr, x - 4, y + 6, x + 8, y + 4, x + 16, y - 8);
    Stroke(cr, Darker(c, 0.8), 5);
    return true;
  }
  if (s == "mouth_fang") {
    cairo_move_to(cr, x - 16, y - 4);
    cairo_curve_to(cr, x - 8, y + 10, x + 8, y + 10, x + 16, y - 4);
    Stroke(cr, Darker(c, 0.8), 5);
    // The tooth comes after the smile, so its white fill covers the part of the lip line it hangs
    // from.
    cairo_move_to(cr, x + 4, y + 4);
    cairo_line_to(cr, x + 8, y + 14);
    cairo_line_to(cr, x + 12, y + 2);
    cairo_close_path(cr);
    FillOutlined(cr, kWhite, Hex("C8C0C8"), 2);
    return true;
  }
  return false;
}

// ---- glasses and makeup

void Lenses(cairo_t* cr, Rgb frame, Rgb glass, double glass_alpha, double width) {
  // The caller leaves the lens outline as the current path. Filling with preserve keeps that path
  // for the frame's stroke, and the partly transparent glass lets the eyes show through.
  SetColor(cr, glass, glass_alpha);
  cairo_fill_preserve(cr);
  Stroke(cr, frame, width);
}

// Draws glasses or makeup. Returns false, with nothing drawn, for any other shape name.
bool FaceDress(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item);
  if (s == "glasses_cat" || s == "glasses_square" || s == "glasses_sport") {
    if (s == "glasses_sport") {
      cairo_move_to(cr, 206, kEyeY - 20);
      cairo_curve_to(cr, 260, kEyeY - 34, 340, kEyeY - 34, 394, kEyeY - 20);
      cairo_curve_to(cr, 390, kEyeY + 20, 330, kEyeY + 26, 300, kEyeY + 8);
      cairo_curve_to(cr, 270, kEyeY + 26, 210, kEyeY + 20, 206, kEyeY - 20);
      cairo_close_path(cr);
      Lenses(cr, c, Hex("8FD3F4"), 0.55, 6);
      cairo_move_to(cr, 222, kEyeY - 16);
      cairo_line_to(cr, 250, kEyeY - 20);
      Stroke(cr, kWhite, 4, 0.8);
      return true;
    }
    for (int side = 0; side < 2; ++side) {
      double x = side ? kEyeRX : kEyeLX, out = side ? 1 : -1;
      if (s == "glasses_square") {
        RoundedRect(cr, x - 32, kEyeY - 26, 64, 50, 6);
      } else {
        // Multiplying the x offsets by `out` mirrors the lens, so the raised corner, 42 units out,
        // is at the temple on both sides.
        cairo_move_to(cr, x - 28 * out, kEyeY + 18);
        cairo_curve_to(cr, x - 36 * out, kEyeY - 10, x - 20 * out, kEyeY - 24, x + 4 * out, kEyeY - 22);
        cairo_line_to(cr, x + 42 * out, kEyeY - 34);
        cairo_curve_to(cr, x + 36 * out, kEyeY + 4, x + 20 * out, kEyeY + 26, x - 4 * out, kEyeY + 26);
        cairo_close_path(cr);
      }
      Lenses(cr, c, Hex("DDEEFF"), 0.3, 6);
    }
    // The bridge is drawn once, after both lenses, so it lies over their inner edges.
    cairo_move_to(cr, 280, kEyeY - 4);
    cairo_curve_to(cr, 292, kEyeY - 12, 308, kEyeY - 12, 320, kEyeY - 4);
    Stroke(cr, c, 5);
    return true;
  }
  // Makeup sits on the cheeks (y 282) and lids; it is drawn under glasses.
  if (s == "blush_soft") {
    for (double x : {234.0, 366.0}) {
      // Three ellipses of shrinking size, 28 by 16.5, 22 by 13 and 16 by 9.5, fake a soft edge.
      // Their opacity adds up where they overlap: 0.22 at the rim and about 0.53 (1 - 0.78 cubed)
      // in the middle.
      for (int ring = 3; ring >= 1; --ring) {
        Ellipse(cr, x, 282, 10 + ring * 6, 6 + ring * 3.5);
        SetColor(cr, c, 0.22);
        cairo_fill(cr);
      }
    }
    return true;
  }
  if (s == "blush_freckles") {
    // Offsets from the point (x, 280) on each cheek. The same pattern is used on both sides
    // without mirroring.
    const double dots[][2] = {{-14, -4}, {-2, 2}, {10, -6}, {-8, 10}, {6, 8}, {16, 4}};
    for (double x : {234.0, 366.0}) {
      Ellipse(cr, x, 284, 22, 12);
      SetColor(cr, Hex("F28AA8"), 0.3);
      cairo_fill(cr);
      for (const auto& d : dots) {
        Ellipse(cr, x + d[0], 280 + d[1], 3, 3);
        SetColor(cr, c);
        cairo_fill(cr);
      }
    }
    return true;
  }
  if (s == "blush_lines") {
    for (double x : {234.0, 366.0}) {
      Ellipse(cr, x, 284, 22, 11);
      SetColor(cr, c, 0.25);
      cairo_fill(cr);
      // The three slanted lines collect in one path, each begun by its own move, and are stroked
      // together after the loop.
      for (double dx : {-12.0, 0.0, 12.0}) {
        cairo_move_to(cr, x + dx + 5, 276);
        cairo_line_to(cr, x + dx - 5, 292);
      }
      Stroke(cr, c, 3.5);
    }
    return true;
  }
  if (s == "makeup_stars") {
    Star(cr, 228, 292, 13, 5.5, 5);
    FillOutlined(cr, c, 2);
    Star(cr, 252, 306, 7, 3, 5);
    FillOutlined(cr, c, 1.5);
    Star(cr, 372, 292, 10, 4.5, 4);
    FillOutlined(cr, Hex("F28AA8"), 2);
    return true;
  }
  if (s == "makeup_tear") {
    // Both curves meet at the pointed top (362, 284) and at the round bottom (362, 312), which
    // makes a closed drop.
    cairo_move_to(cr, 362, 284);
    cairo_curve_to(cr, 352, 300, 356, 312, 362, 312);
    cairo_curve_to(cr, 368, 312, 372, 300, 362, 284);
    cairo_close_path(cr);
    FillOutlined(cr, c, 2);
    for (double x : {kEyeLX, kEyeRX}) {
      cairo_move_to(cr, x - 22, kEyeY + 26);
      cairo_curve_to(cr, x - 8, kEyeY + 32, x + 8, kEyeY + 32, x + 22, kEyeY + 26);
      Stroke(cr, c, 3, 0.6);
    }
    return true;
  }
  if (s == "makeup_shadow" || s == "makeup_gold") {
    for (int side = 0; side < 2; ++side) {
      double x = side ? kEyeRX : kEyeLX, out = side ? 1 : -1;
      // A crescent of colour on the lid, above the lash line.
      cairo_move_to(cr, x - 26, kEyeY - 18);
      // The first curve runs over the top of the lid and the second returns lower down to the
      // starting point; the area between them is the crescent. It has the same shape on both
      // sides, and only the gold star further down uses `out`.
      cairo_curve_to(cr, x - 14, kEyeY - 44, x + 16, kEyeY - 44, x + 28, kEyeY - 20);
      cairo_curve_to(cr, x + 12, kEyeY - 32, x - 12, kEyeY - 32, x - 26, kEyeY - 18);
      cairo_close_path(cr);
      SetColor(cr, c, 0.6);
      cairo_fill(cr);
      if (s == "makeup_gold") {
        Star(cr, x + 30 * out, kEyeY - 34, 6, 2.5, 4);
        SetColor(cr, c);
        cairo_fill(cr);
      }
    }
    return true;
  }
  return false;
}

// ---- hats and hair accessories

void HeadArc(cairo_t* cr, double a0, double a1, double grow = 0) {
  // Adds part of an ellipse around the head to the path, with half axes 128 and 122 enlarged by
  // `grow`. The restore undoes the uneven scaling before the caller strokes, which would otherwise
  // give a line of uneven width. Angles grow clockwise because y points down, so pi to 2 pi goes
  // over the top. The current path should be empty, as cairo_arc joins itself to an existing point
  // with a line.
  cairo_save(cr);
  cairo_translate(cr, 300, 206);
  cairo_scale(cr, 128 + grow, 122 + grow);
  cairo_arc(cr, 0, 0, 1, a0, a1);
  cairo_restore(cr);
}

void Band(cairo_t* cr, Rgb c, double width) {
  // The arc stops 0.08 pi, about 14 degrees, short of the horizontal at each end. It is traced
  // twice: the darker stroke is 6 wider and leaves a border of 3 on either side of the main
  // colour.
  HeadArc(cr, M_PI * 1.08, M_PI * 1.92);
  Stroke(cr, Darker(c, 0.75), width + 6);
  HeadArc(cr, M_PI * 1.08, M_PI * 1.92);
  Stroke(cr, c, width);
}

void Flower(cairo_t* cr, double x, double y, double r, Rgb petal, Rgb middle) {
  // Five petals, 72 degrees apart, sit on a circle of radius `r`. Each has radius 0.8 `r`, so the
  // flower reaches 1.8 `r` from its centre, and the middle disc drawn last covers the petals'
  // inner overlap.
  for (int i = 0; i < 5; ++i) {
    double an = i * 2 * M_PI / 5;
    Ellipse(cr, x + r * std::cos(an), y + r * std::sin(an), r * 0.8, r * 0.8);
    FillOutlined(cr, petal, Darker(petal, 0.8), 2);
  }
  Ellipse(cr, x, y, r * 0.6, r * 0.6);
  FillOutlined(cr, middle, 2);
}

// Each branch draws one hat or hair accessory and falls through to the final true; only the last
// else returns false, having drawn nothing.
bool HeadDress(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item), a = Accent(item);
  if (s == "band_plain") {
    Band(cr, c, 14);
  } else if (s == "band_bow") {
    Band(cr, c, 12);
    Bow(cr, 244, 104, 40, c);
    Ellipse(cr, 244, 104, 5, 5);
    SetColor(cr, a);
    cairo_fill(cr);
  } else if (s == "band_sport") {
    // A shrink of 6 pulls this band closer to the head than the plain one, and it runs the full
    // half circle. Three strokes of 30, 24 and 6 on the same arc give a dark edge, the main colour
    // and a centre stripe.
    HeadArc(cr, M_PI * 1.0, M_PI * 2.0, -6);
    Stroke(cr, Darker(c, 0.8), 30);
    HeadArc(cr, M_PI * 1.0, M_PI * 2.0, -6);
    Stroke(cr, c, 24);
    HeadArc(cr, M_PI * 1.0, M_PI * 2.0, -6);
    Stroke(cr, a, 6);
  } else if (s == "clip_pins") {
    // Two parallel pins, the second 22 units lower; each is a wide dark line under a narrower one,
    // which leaves an edge of 2.
    for (double dy : {0.0, 22.0}) {
      cairo_move_to(cr, 360, 150 + dy);
      cairo_line_to(cr, 410, 132 + dy);
      Stroke(cr, Darker(c, 0.75), 9);
      cairo_move_to(cr, 360, 150 + dy);
      cairo_line_to(cr, 410, 132 + dy);
      Stroke(cr, c, 5);
    }
    Star(cr, 362, 150, 10, 4.5, 5);
    FillOutlined(cr, Hex("F28AA8"), 2);
  } else if (s == "clip_pearls") {
    for (int i = 0; i < 5; ++i) {
      // The pearls run from 1.62 pi to 1.82 pi, down the right side of the head, on an ellipse 12
      // units inside the one HeadArc uses.
      double an = M_PI * (1.62 + i * 0.05);
      Ellipse(cr, 300 + 116 * std::cos(an), 206 + 110 * std::sin(an), 8, 8);
      FillOutlined(cr, c, Hex("C8C0D0"), 2);
    }
  } else if (s == "clip_ribbon") {
    // A big ribbon on the crown with tails falling behind.
    for (double dx : {-1.0, 1.0}) {
      // Both tails start at (300, 86), mirrored by `dx`. The bow is drawn after them so that it
      // covers the point where they meet.
      cairo_move_to(cr, 300, 86);
      cairo_curve_to(cr, 300 + 20 * dx, 110, 300 + 30 * dx, 150, 300 + 44 * dx, 170);
      cairo_line_to(cr, 300 + 26 * dx, 176);
      cairo_curve_to(cr, 300 + 16 * dx, 150, 300 + 6 * dx, 120, 300, 86);
      cairo_close_path(cr);
      FillOutlined(cr, a, 2.5);
    }
    Bow(cr, 300, 80, 44, c);
  } else if (s == "crown_flowers") {
    // Growing the arc by 2 gives half axes 130 and 124, the same as those used to place the
    // flowers, so the stem runs through their centres.
    HeadArc(cr, M_PI * 1.05, M_PI * 1.95, 2);
    Stroke(cr, Hex("6FB386"), 8);
    for (int i = 0; i < 7; ++i) {
      // Seven flowers from 1.1 pi to about 1.9 pi. The four even ones are larger with main-colour
      // petals; the three odd ones are smaller with the two colours swapped.
      double an = M_PI * (1.1 + i * 0.133);
      Flower(cr, 300 + 130 * std::cos(an), 206 + 124 * std::sin(an), i % 2 ? 9 : 12, i % 2 ? a : c,
             i % 2 ? c : a);
    }
  } else if (s == "hat_bunny") {
    Band(cr, c, 10);
    for (double x : {252.0, 340.0}) {
      // Each ear tilts around its own base, which the translate puts at y 96. The ellipse reaches
      // from 118 above that point to 6 below it, so the foot of the ear overlaps the band.
      double lean = x < 300 ? -0.15 : 0.2;
      cairo_save(cr);
      cairo_translate(cr, x, 96);
      cairo_rotate(cr, lean);
      Ellipse(cr, 0, -56, 22, 62);
      FillOutlined(cr, c);
      Ellipse(cr, 0, -52, 10, 44);
      SetColor(cr, a);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  } else if (s == "hat_beanie") {
    cairo_move_to(cr, 176, 170);
    cairo_curve_to(cr, 170, 40, 430, 40, 424, 170);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    // Nine ribs, from x 204 to 380, lean in towards the centre as they rise: the first ends at 300
    // - 96 * 0.3 = 271.2. They form one path and get a single stroke.
    for (double x = 204; x < 400; x += 22) {
      cairo_move_to(cr, x, 150);
      cairo_curve_to(cr, x + 4, 110, 300 + (x - 300) * 0.5, 80, 300 + (x - 300) * 0.3, 68);
    }
    Stroke(cr, Darker(c, 0.85), 2.5);
    // The cuff covers y 146 to 180 and so hides the lower ends of the ribs, which start at 150.
    RoundedRect(cr, 172, 146, 256, 34, 14);
    FillOutlined(cr, Darker(c, 0.9));
    Ellipse(cr, 300, 52, 24, 22);
    FillOutlined(cr, a);
  } else if (s == "hat_sunhat") {
    // The brim goes first, so the crown hides its middle; the ribbon and bow then lie over the
    // crown just above the brim.
    Ellipse(cr, 300, 134, 220, 44);
    FillOutlined(cr, c);
    cairo_move_to(cr, 210, 134);
    cairo_curve_to(cr, 214, 52, 386, 52, 390, 134);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    RoundedRect(cr, 212, 110, 176, 18, 8);
    FillOutlined(cr, a, 3);
    Bow(cr, 380, 118, 20, a);
  } else {
    return false;
  }
  return true;
}

// ---- bags (held in the right hand) and gloves (over both hands)

bool Bag(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  // True only when the name starts with the prefix, so a glove is turned away at once. A "bag_"
  // name that matches no branch below also ends in false.
  if (s.rfind("bag_", 0) != 0) return false;
  Rgb c = Main(item), a = Accent(item);
  double x = kHandRX + 6, top = kHandY + 20;
  // Draws an arch from `half` left to `half` right of the bag's middle. `rise` places the control
  // points, and the curve does not reach that high: for the basket's 30 the top is 15 above
  // `kHandY`. It is called before the body, which therefore covers the ends where the two overlap.
  auto handle = [&](double half, double rise) {
    cairo_move_to(cr, x - half, top + 10);
    cairo_curve_to(cr, x - half, kHandY - rise, x + half, kHandY - rise, x + half, top + 10);
    Stroke(cr, Darker(c, 0.8), 7);
  };
  if (s == "bag_basket") {
    handle(40, 30);
    cairo_move_to(cr, x - 50, top + 6);
    cairo_line_to(cr, x + 50, top + 6);
    cairo_line_to(cr, x + 40, top + 70);
    cairo_line_to(cr, x - 40, top + 70);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    for (double y = top + 20; y < top + 70; y += 14) {
      cairo_move_to(cr, x - 46, y);
      cairo_line_to(cr, x + 46, y);
    }
    Stroke(cr, Darker(c, 0.8), 2.5);
    // The cloth's edge and its hanging flap are filled as one path, so they merge without a seam
    // where they overlap between `top` + 10 and `top` + 14.
    cairo_rectangle(cr, x - 50, top + 2, 100, 12);
    cairo_rectangle(cr, x - 20, top + 10, 40, 12);
    SetColor(cr, a);
    cairo_fill(cr);
    return true;
  }
  if (s == "bag_purse") {
    handle(18, 18);
    cairo_move_to(cr, x - 40, top + 30);
    cairo_curve_to(cr, x - 46, top + 100, x + 46, top + 100, x + 40, top + 30);
    cairo_curve_to(cr, x + 30, top + 10, x - 30, top + 10, x - 40, top + 30);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    for (double dx : {-8.0, 8.0}) {
      Ellipse(cr, x + dx, top + 16, 6, 6);
      FillOutlined(cr, a, 2);
    }
    return true;
  }
  if (s == "bag_star") {
    // The handle goes first so that the star's outline lies over it; the two small dark ellipses
    // are eyes.
    handle(22, 22);
    Star(cr, x, top + 50, 50, 26, 5);
    FillOutlined(cr, c);
    Ellipse(cr, x - 12, top + 48, 3.5, 4.5);
    Ellipse(cr, x + 12, top + 48, 3.5, 4.5);
    SetColor(cr, kInk);
    cairo_fill(cr);
    return true;
  }
  if (s == "bag_bucket") {
    handle(32, 24);
    cairo_move_to(cr, x - 36, top + 8);
    cairo_line_to(cr, x + 36, top + 8);
    cairo_line_to(cr, x + 42, top + 96);
    cairo_curve_to(cr, x + 20, top + 104, x - 20, top + 104, x - 42, top + 96);
    cairo_close_path(cr);
    FillOutlined(cr, c);
    // The darker ellipse lies over the straight top edge of the body and makes it look like an
    // open rim.
    Ellipse(cr, x, top + 8, 36, 8);
    FillOutlined(cr, Darker(c, 0.8), 3);
    RoundedRect(cr, x - 14, top + 44, 28, 16, 4);
    FillOutlined(cr, a, 2);
    return true;
  }
  return false;
}

// Draws a sleeve or cuff and a covered hand on each arm, then the details of the style. Unlike
// Bag, it accepts any name with the "glove_" prefix: one without details of its own gets a short
// cuff and a plain hand.
bool Glove(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  if (s.rfind("glove_", 0) != 0) return false;
  Rgb c = Main(item), a = Accent(item);
  for (const double* arm : {kArmL, kArmR}) {
    // Compares the array pointers themselves to tell which arm is being drawn, so the list in the
    // loop must hold `kArmL` and `kArmR` and not copies.
    double hx = arm == kArmL ? kHandLX : kHandRX;
    if (s == "glove_opera" || s == "glove_lace") {
      double t = s == "glove_opera" ? 0.0 : 0.5;  // from the elbow, or half way down the forearm
      // Elements 2 and 3 of an arm are the elbow, 4 and 5 the wrist end. The first point is elbow
      // + (wrist - elbow) * t, so t = 0 starts at the elbow and 0.5 at the midpoint.
      double sleeve[] = {arm[2] + (arm[4] - arm[2]) * t, arm[3] + (arm[5] - arm[3]) * t, arm[4], arm[5]};
      Limb(cr, sleeve, 2, 29, c);
    } else {
      double cuff_len = s == "glove_mitten" ? 30 : 18;
      // The cuff's upper end is `cuff_len` above the wrist and moves `cuff_len` / 80 of the way to
      // the elbow in x: 0.375 for the mitten, 0.225 for the others. This follows the forearm's
      // slant when the elbow is 80 units higher than the wrist.
      double cuff[] = {arm[4] + (arm[2] - arm[4]) * (cuff_len / 80), arm[5] - cuff_len, arm[4], arm[5]};
      Limb(cr, cuff, 2, s == "glove_mitten" ? 34 : 30, s == "glove_mitten" ? a : c);
    }
    // Two units larger than the hand, so no skin shows around it, and drawn after the sleeve to
    // cover its end.
    Ellipse(cr, hx, kHandY, kHandR + 2, kHandR + 2);
    FillOutlined(cr, c);
    if (s == "glove_mitten") {
      // The thumb points towards the body: right for the hand left of x 300, left for the other.
      Ellipse(cr, hx + (hx < 300 ? 14 : -14), kHandY - 8, 8, 10);
      FillOutlined(cr, c, 3);
    }
    if (s == "glove_lace") {
      for (double dy = -10; dy <= 10; dy += 10) {
        Ellipse(cr, hx + dy * 0.5, kHandY + dy, 3, 3);
        SetColor(cr, Lighter(c, 0.5));
        cairo_fill(cr);
      }
      // The midpoint between wrist and elbow is where the lace sleeve begins, so this trim covers
      // its upper edge.
      Ellipse(cr, arm[4] + (arm[2] - arm[4]) * 0.5, arm[5] + (arm[3] - arm[5]) * 0.5, 17, 6);
      FillOutlined(cr, Lighter(c, 0.3), 2);
    }
    if (s == "glove_sport") {
      cairo_move_to(cr, hx - 10, kHandY - 4);
      cairo_line_to(cr, hx + 10, kHandY - 4);
      Stroke(cr, a, 5);
    }
  }
  return true;
}

// ---- wings (the same frame as the first series: each side drawn outwards from the back)

bool Wing(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  // The names are checked before anything is drawn, so the last branch in the loop can treat
  // whatever remains as "wing_bee".
  if (s != "wing_leaf" && s != "wing_crystal" && s != "wing_bee") return false;
  Rgb c = Main(item), a = Accent(item);
  for (int side = 0; side < 2; ++side) {
    double dir = side ? 1 : -1;
    // The origin moves to the wing's root, x 280 or 320 at y 420, and the x axis is flipped for
    // the left side. The shapes below are therefore written once, growing towards positive x, and
    // the restore at the end of the loop keeps the flip from carrying over to the other side.
    cairo_save(cr);
    cairo_translate(cr, 300 + dir * 20, 420);
    cairo_scale(cr, dir, 1);
    if (s == "wing_leaf") {
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // The three leaves turn by -0.7, -0.15 and 0.4 radians; negative angles point upwards
        // because y grows downwards. The middle leaf takes the accent colour.
        cairo_rotate(cr, -0.7 + i * 0.55);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 40, -40, 130, -40, 170, 0);
        cairo_curve_to(cr, 130, 40, 40, 40, 0, 0);
        cairo_close_path(cr);
        FillOutlined(cr, i == 1 ? a : c);
        cairo_move_to(cr, 10, 0);
        cairo_line_to(cr, 160, 0);
        Stroke(cr, Darker(c, 0.7), 3);
        cairo_restore(cr);
      }
    } else if (s == "wing_crystal") {
      // Each row is an angle, a length and half a width. A shard is widest at 0.6 of its length:
      // the first is 180 long and 60 wide at 108.
      const double shards[][3] = {{-0.9, 180, 30}, {-0.4, 150, 26}, {0.1, 120, 22}};
      for (const auto& sh : shards) {
        cairo_save(cr);
        cairo_rotate(cr, sh[0]);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, sh[1] * 0.6, -sh[2]);
        cairo_line_to(cr, sh[1], 0);
        cairo_line_to(cr, sh[1] * 0.6, sh[2]);
        cairo_close_path(cr);
        SetColor(cr, c, 0.8);
        cairo_fill_preserve(cr);
        Stroke(cr, Darker(c, 0.7), 3);
        cairo_move_to(cr, sh[1] * 0.2, -4);
        cairo_line_to(cr, sh[1] * 0.6, -sh[2] * 0.6);
        Stroke(cr, a, 3, 0.9);
        cairo_restore(cr);
      }
    } else {
      // The larger upper wing is painted first and the lower one over it; both are partly
      // transparent, so the overlap stays visible.
      Ellipse(cr, 60, -50, 62, 40);
      SetColor(cr, c, 0.75);
      cairo_fill_preserve(cr);
      Stroke(cr, a, 4);
      Ellipse(cr, 46, 16, 40, 26);
      SetColor(cr, Lighter(c, 0.4), 0.75);
      cairo_fill_preserve(cr);
      Stroke(cr, a, 4);
    }
    cairo_restore(cr);
  }
  return true;
}

// ---- necklaces (over coats) and earrings (over the hair at the ear lobes)

bool Earrings(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  // The prefix alone settles the result: any "ear_" name is claimed here and does not go on to
  // Necklace.
  if (s.rfind("ear_", 0) != 0) return false;
  Rgb c = Main(item), a = Accent(item);
  for (double x : {kEarLX, kEarRX}) {
    double y = kEarY;
    if (s == "ear_studs") {
      Ellipse(cr, x, y, 8, 8);
      FillOutlined(cr, c, Hex("C8C0D0"), 2);
    } else if (s == "ear_hoops") {
      // The centre is 18 below the lobe and the height radius is 18, so the top of the hoop
      // touches the lobe. Strokes of 7 and then 4 leave a dark edge of 1.5 on each side.
      Ellipse(cr, x, y + 18, 16, 18);
      Stroke(cr, Darker(c, 0.75), 7);
      Ellipse(cr, x, y + 18, 16, 18);
      Stroke(cr, c, 4);
    } else if (s == "ear_drops") {
      // The short line hangs 16 down from the lobe and the drop starts at 14, so the two join
      // without a gap.
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 16);
      Stroke(cr, a, 3);
      cairo_move_to(cr, x, y + 14);
      cairo_curve_to(cr, x - 14, y + 34, x - 8, y + 46, x, y + 46);
      cairo_curve_to(cr, x + 8, y + 46, x + 14, y + 34, x, y + 14);
      cairo_close_path(cr);
      FillOutlined(cr, c, 2.5);
    } else if (s == "ear_stars") {
      Star(cr, x, y + 8, 13, 5.5, 5);
      FillOutlined(cr, c, 2);
    } else if (s == "ear_hearts") {
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 10);
      Stroke(cr, Hex("D8B060"), 2.5);
      Heart(cr, x, y + 20, 11);
      FillOutlined(cr, c, 2);
    } else if (s == "ear_cherries") {
      cairo_move_to(cr, x, y);
      // The stems part from a single point and end at `y` + 30. The cherries' tops are at `y` + 27
      // and they are drawn later, so they cover the stem ends.
      cairo_curve_to(cr, x - 4, y + 14, x - 10, y + 22, x - 10, y + 30);
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 4, y + 14, x + 10, y + 22, x + 10, y + 30);
      Stroke(cr, a, 3);
      for (double dx : {-10.0, 10.0}) {
        Ellipse(cr, x + dx, y + 36, 9, 9);
        FillOutlined(cr, c, 2);
      }
    } else if (s == "ear_crosses") {
      // Both bars go into one path for the dark edge and again for the colour on top. Finishing
      // one bar before the other would leave a dark line across the crossing.
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 40);
      cairo_move_to(cr, x - 10, y + 14);
      cairo_line_to(cr, x + 10, y + 14);
      Stroke(cr, Darker(c, 0.7), 8);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y + 40);
      cairo_move_to(cr, x - 10, y + 14);
      cairo_line_to(cr, x + 10, y + 14);
      Stroke(cr, a, 4);
    }
  }
  return true;
}

// Draws the necklaces around the neck at x 300; for any other name it returns false without
// drawing.
bool Necklace(cairo_t* cr, const ItemLook& item) {
  const std::string& s = item.shape;
  Rgb c = Main(item), a = Accent(item);
  if (s == "neck_locket") {
    // The chain's lowest point is at 0.25 * 362 + 0.75 * 404 = 393.5, and the locket's top is at
    // 410 - 17 = 393, so the locket hangs from it.
    cairo_move_to(cr, 270, 362);
    cairo_curve_to(cr, 276, 404, 324, 404, 330, 362);
    Stroke(cr, Hex("D8B060"), 3);
    Ellipse(cr, 300, 410, 14, 17);
    FillOutlined(cr, c, 3);
    Heart(cr, 300, 410, 7);
    FillOutlined(cr, a, 1.5);
  } else if (s == "neck_tie") {
    // The knot is drawn first; the blade starts at y 370, two units above the knot's lower edge,
    // so they join without a gap.
    RoundedRect(cr, 292, 358, 16, 14, 4);
    FillOutlined(cr, c, 3);
    cairo_move_to(cr, 292, 370);
    cairo_line_to(cr, 308, 370);
    cairo_line_to(cr, 316, 470);
    cairo_line_to(cr, 300, 488);
    cairo_line_to(cr, 284, 470);
    cairo_close_path(cr);
    FillOutlined(cr, c, 3);
    // Four stripes, starting at y 396, 420, 444 and 468, each rise by 10 to the right and are
    // stroked together.
    for (double y = 396; y < 470; y += 24) {
      cairo_move_to(cr, 290, y);
      cairo_line_to(cr, 312, y - 10);
    }
    Stroke(cr, a, 4);
  } else if (s == "neck_flowers") {
    // Nine flowers for t from 0 to 1; the limit just above 1 keeps the last one in. They hang in
    // an arc from (258, 360) through (300, 406) to (342, 360). `t` * 8 is the flower's index, so
    // the colours alternate and both ends get the main colour.
    for (double t = 0; t <= 1.0001; t += 0.125) {
      double x = 258 + 84 * t, y = 360 + 46 * std::sin(t * M_PI);
      Flower(cr, x, y, 7, static_cast<int>(t * 8) % 2 ? a : c, kWhite);
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Returns false, with nothing drawn, if the shape is not one of the eyes, brows or mouths above.
bool DrawSecondSeriesFace(cairo_t* cr, const ItemLook& item) {
  return Face(cr, item);
}

// Picks the drawing function by slot and passes on its result; false means that nothing was drawn.
// Two slots hold two kinds of item each, and there the second function runs only if the first did
// not recognise the name.
bool DrawSecondSeriesAccessory(cairo_t* cr, const ItemLook& item) {
  switch (item.slot) {
    case kFaceDress:
      return FaceDress(cr, item);
    case kHeadDress:
      return HeadDress(cr, item);
    case kPackage:
      return Bag(cr, item) || Glove(cr, item);
    case kWing:
      return Wing(cr, item);
    case kNeck:
      return Earrings(cr, item) || Necklace(cr, item);
    default:
      return false;
  }
}

}  // namespace artgen
