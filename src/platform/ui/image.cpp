// Image geometry: simple (with trimmed sprites placed inside their full canvas), nine-sliced, and
// filled (bars and radial wipes). Everything is built in the node's local space and transformed
// to device pixels at the end, so rotation and scale apply to every mode alike.
#include "platform/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <typeinfo>

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace platform {

// Texture coordinates of a sprite region: u left/right, v top/bottom (v grows downwards).
struct ImageUv {
  // The defaults cover a whole texture; SpriteUv returns them when there is no usable texture to
  // measure against.
  float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
};

namespace {

// Divides the sprite's pixel rect by the texture size, so the zero-size check also guards the
// division. A region at x 64, 32 wide, in a texture 256 wide gives u0 = 0.25 and u1 = 0.375.
ImageUv SpriteUv(const Sprite* sprite) {
  if (!sprite || !sprite->texture || sprite->texture->width() <= 0 || sprite->texture->height() <= 0) {
    return {};
  }
  const float tw = static_cast<float>(sprite->texture->width());
  const float th = static_cast<float>(sprite->texture->height());
  const Rect& r = sprite->textureRect;
  return {r.x / tw, (r.x + r.width) / tw, r.y / th, (r.y + r.height) / th};
}

}  // namespace

// Emits quads and fans of one image with one transform, texture and colour.
class ImageEmitter {
 public:
  ImageEmitter(DrawContext& context, const Affine& toWorld, Texture* texture, Color color)
      : context_(context), toWorld_(toWorld), texture_(texture), color_(color) {}

  // `local` is a rect in the node's space; `uv` the matching texture region.
  void Quad(const Rect& local, const ImageUv& uv) {
    // Empty pieces stop here, so callers may pass cells of zero width or height, such as the
    // border column of a sliced image whose left border is 0.
    if (local.width <= 0 || local.height <= 0) return;
    // Top-left, top-right, bottom-right, bottom-left. Local y grows upwards, so yMax is the top
    // and pairs with vTop; the uvs below must keep the same order.
    const Vec2 corners[4] = {Device({local.xMin(), local.yMax()}), Device({local.xMax(), local.yMax()}),
                             Device({local.xMax(), local.yMin()}), Device({local.xMin(), local.yMin()})};
    const Vec2 uvs[4] = {{uv.u0, uv.vTop}, {uv.u1, uv.vTop}, {uv.u1, uv.vBottom}, {uv.u0, uv.vBottom}};
    context_.list.AddQuad(texture_, corners, uvs, color_);
  }

  // Triangle fan around `points[0]`; texture coordinates follow `area` mapped onto `uv`.
  void Fan(const Vec2* points, std::size_t count, const Rect& area, const ImageUv& uv) {
    if (count < 3 || area.width <= 0 || area.height <= 0) return;
    // The arrays are fixed, so points past the sixteenth are dropped. PopulateFilled passes at
    // most seven: the hinge, two sweep ends and four corners.
    constexpr std::size_t kMaxPoints = 16;
    count = std::min(count, kMaxPoints);
    std::array<DrawVertex, kMaxPoints> vertices;
    std::array<int, (kMaxPoints - 2) * 3> indices;
    // Clamped before rounding, because a colour component outside 0..1 would not fit the byte. 0.5
    // becomes 128.
    const auto byte = [](float c) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 d = Device(points[i]);
      const float fx = (points[i].x - area.x) / area.width;
      // Measured from the top edge, since v grows downwards: a point at yMax gets 0 and therefore
      // vTop.
      const float fy = (area.yMax() - points[i].y) / area.height;
      vertices[i] = {d.x,
                     d.y,
                     byte(color_.r),
                     byte(color_.g),
                     byte(color_.b),
                     byte(color_.a),
                     uv.u0 + fx * (uv.u1 - uv.u0),
                     uv.vTop + fy * (uv.vBottom - uv.vTop)};
    }
    std::size_t n = 0;
    // Every triangle shares vertex 0, so five points give (0,1,2), (0,2,3) and (0,3,4).
    for (std::size_t i = 1; i + 1 < count; ++i) {
      indices[n++] = 0;
      indices[n++] = static_cast<int>(i);
      indices[n++] = static_cast<int>(i + 1);
    }
    context_.list.AddTriangles(texture_, vertices.data(), count, indices.data(), n);
  }

 private:
  Vec2 Device(Vec2 local) const { return context_.ToDevice(toWorld_.Apply(local)); }

  DrawContext& context_;
  // Held by reference, so the transform must outlive the emitter; Populate keeps both as locals,
  // with the transform declared first.
  const Affine& toWorld_;
  Texture* texture_;
  Color color_;
};

namespace {

// Picks part of a region by fractions of its width and height, the vertical ones counted from the
// top. With u running from 0.5 to 0.75, fractions 0 to 0.5 give 0.5 to 0.625.
ImageUv SubUv(const ImageUv& uv, float fx0, float fx1, float fyTop0, float fyTop1) {
  return {uv.u0 + (uv.u1 - uv.u0) * fx0, uv.u0 + (uv.u1 - uv.u0) * fx1,
          uv.vTop + (uv.vBottom - uv.vTop) * fyTop0, uv.vTop + (uv.vBottom - uv.vTop) * fyTop1};
}

// Where the ray from `centre` at `radians` leaves `area`.
Vec2 EdgePoint(const Rect& area, Vec2 centre, float radians) {
  const float dx = std::cos(radians);
  const float dy = std::sin(radians);
  // A ray along an edge needs this tolerance. cos(90 degrees) in float is a tiny negative number,
  // and from a hinge on the left edge the distance to xMin is 0, so without it t would be 0 and
  // the point would collapse onto the hinge.
  constexpr float kTiny = 1e-6f;
  // Only borders the ray heads towards are tried, and the nearest wins; the centre has to be
  // inside the rect or on its edge. In a 100 by 50 rect, a 45 degree ray from the middle reaches
  // the top after about 35.4 and the right side after 70.7, so it ends on the top edge at x = 75.
  float t = std::numeric_limits<float>::max();
  if (dx > kTiny) t = std::min(t, (area.xMax() - centre.x) / dx);
  if (dx < -kTiny) t = std::min(t, (area.xMin() - centre.x) / dx);
  if (dy > kTiny) t = std::min(t, (area.yMax() - centre.y) / dy);
  if (dy < -kTiny) t = std::min(t, (area.yMin() - centre.y) / dy);
  if (t == std::numeric_limits<float>::max()) t = 0;
  return {centre.x + dx * t, centre.y + dy * t};
}

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  Scene::Get().MarkDirty();
}

void Image::SetType(Type type) {
  if (type == type_) return;
  type_ = type;
  Scene::Get().MarkDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  Scene::Get().MarkDirty();
}

void Image::SetFillOrigin(FillOrigin origin) {
  // The value indexes the four-entry tables in PopulateFilled, so it must stay in 0..3. Horizontal
  // and vertical fills only ask whether it is 1; any other value means left or bottom.
  origin = std::clamp(origin, 0, 3);
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  Scene::Get().MarkDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN is caught first because clamp would let it through, and as NaN never equals itself every
  // later call would count as a change.
  amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  Scene::Get().MarkDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == fillClockwise_) return;
  fillClockwise_ = clockwise;
  Scene::Get().MarkDirty();
}

void Image::SetPreserveAspect(bool on) {
  if (on == preserveAspect_) return;
  preserveAspect_ = on;
  Scene::Get().MarkDirty();
}

void Image::SetSliceBorder(float left, float bottom, float right, float top) {
  // With 0 as the first argument of max, a NaN border ends up as 0 just like a negative one.
  // Unlike the other setters, this one marks the scene dirty even when nothing changed.
  border_[0] = std::max(0.0f, left);
  border_[1] = std::max(0.0f, bottom);
  border_[2] = std::max(0.0f, right);
  border_[3] = std::max(0.0f, top);
  Scene::Get().MarkDirty();
}

void Image::SetNativeSize() {
  Node* n = node();
  if (!n || !sprite_) return;
  const float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 1.0f;
  // A full size that is zero in either direction means the sprite is not trimmed, and its own size
  // is used.
  const Vec2 full =
      (sprite_->fullSize.x > 0 && sprite_->fullSize.y > 0) ? sprite_->fullSize : sprite_->size();
  // The flag picks the axis, true for width. A 200 by 100 sprite at 100 pixels per unit makes the
  // node 2 by 1.
  n->SetSizeWithCurrentAnchors(true, full.x / ppu);
  n->SetSizeWithCurrentAnchors(false, full.y / ppu);
}

Rect Image::DrawnRect(const Rect& nodeRect) const {
  if (!sprite_) return nodeRect;
  const Vec2 trimmed = sprite_->size();
  const bool isTrimmed = sprite_->fullSize.x > 0 && sprite_->fullSize.y > 0;
  const Vec2 full = isTrimmed ? sprite_->fullSize : trimmed;
  if (full.x <= 0 || full.y <= 0) return nodeRect;
  Rect area = nodeRect;
  if (preserveAspect_) {
    const float spriteAspect = full.x / full.y;
    // A node of zero height takes the sprite's own aspect, so neither branch below runs and
    // nothing is divided by zero.
    const float rectAspect = nodeRect.height > 0 ? nodeRect.width / nodeRect.height : spriteAspect;
    if (rectAspect > spriteAspect) {
      // Too wide: the height stays and the width shrinks around the middle. A 200 by 100 sprite in
      // a 300 by 100 rect is drawn 200 wide, shifted right by 50.
      const float w = nodeRect.height * spriteAspect;
      area.x += (nodeRect.width - w) / 2;
      area.width = w;
    } else if (rectAspect < spriteAspect) {
      // Too tall: the same sprite in a 100 by 100 rect is drawn 50 high, shifted up by 25.
      const float h = nodeRect.width / spriteAspect;
      area.y += (nodeRect.height - h) / 2;
      area.height = h;
    }
  }
  if (!isTrimmed) return area;
  // Trimmed pixels sit at trimOffset (from the top-left) inside the full canvas.
  const float kx = area.width / full.x;
  const float ky = area.height / full.y;
  // The offset counts down from the top while a rect starts at its bottom, hence the detour
  // through the top edge. Take a 100 by 100 canvas drawn at 200 by 200 from the origin, with 40 by
  // 20 pixels kept at offset (10, 30): the scale is 2, the top is at 140, and the result is x 20,
  // y 100, 80 wide and 40 high.
  const float top = area.yMax() - sprite_->trimOffset.y * ky;
  const float h = trimmed.y * ky;
  return {area.x + sprite_->trimOffset.x * kx, top - h, trimmed.x * kx, h};
}

void Image::Populate(DrawContext& context) {
  Node* n = node();
  if (!n) return;
  Color color = color_;
  // The alpha inherited through the context multiplies the image's own, and an image that ends up
  // fully transparent adds nothing to the list.
  color.a *= context.alpha;
  if (color.a <= 0) return;
  const Rect nodeRect = n->rect();
  if (nodeRect.width <= 0 || nodeRect.height <= 0) return;
  Texture* texture = sprite_ ? sprite_->texture.get() : nullptr;
  // The emitter passes a raw texture pointer, so the list is also given the owning handle. Only
  // the last kept texture is compared: a run of images on one texture calls KeepAlive once, while
  // A, B, A calls it for A twice.
  if (texture && (context.list.textures().empty() || context.list.textures().back().get() != texture)) {
    context.list.KeepAlive(sprite_->texture);
  }
  const Affine toWorld = n->localToWorld();
  ImageEmitter emit(context, toWorld, texture, color);
  const ImageUv uv = SpriteUv(sprite_.get());
  // Sliced and tiled images get the whole node rect, so preserve-aspect and trimming affect only
  // the simple and filled ones, which go through DrawnRect.
  switch (type_) {
    case Type::Sliced:
      PopulateSliced(emit, nodeRect, uv);
      return;
    case Type::Filled:
      PopulateFilled(emit, DrawnRect(nodeRect), uv);
      return;
    case Type::Tiled:
      PopulateTiled(emit, nodeRect, uv);
      return;
    case Type::Simple:
      emit.Quad(DrawnRect(nodeRect), uv);
      return;
  }
}

void Image::PopulateTiled(ImageEmitter& emit, const Rect& area, const ImageUv& uv) const {
  const float ppu = sprite_ && sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 1.0f;
  // A tile is the sprite's region in local units. Without a sprite the size is 0, which leads to
  // the single quad below instead of a loop that never advances.
  const float tileW = sprite_ ? sprite_->textureRect.width / ppu : 0;
  const float tileH = sprite_ ? sprite_->textureRect.height / ppu : 0;
  // A huge rect of tiny tiles would flood the draw list; past this it stretches instead.
  constexpr float kMaxTiles = 4096;
  if (tileW <= 0 || tileH <= 0 || (area.width / tileW) * (area.height / tileH) > kMaxTiles) {
    emit.Quad(area, uv);
    return;
  }
  // Whole tiles from the bottom-left corner; the last row and column are cut, not squeezed.
  for (float y = area.yMin(); y < area.yMax() - 1e-4f; y += tileH) {
    const float h = std::min(tileH, area.yMax() - y);
    // The small slack in both loop conditions keeps rounding from adding a sliver of a tile at the
    // far edge.
    for (float x = area.xMin(); x < area.xMax() - 1e-4f; x += tileW) {
      const float w = std::min(tileW, area.xMax() - x);
      // A cut tile keeps its bottom-left part, so the texture is cut by the same share. Tiles 100
      // wide over a width of 250 end with one 50 wide, showing the left half; a last row 25 high
      // shows the bottom quarter, fractions 0.75 to 1 from the top.
      emit.Quad({x, y, w, h}, SubUv(uv, 0, w / tileW, 1 - h / tileH, 1));
    }
  }
}

void Image::PopulateSliced(ImageEmitter& emit, const Rect& area, const ImageUv& uv) const {
  const bool hasBorder = border_[0] > 0 || border_[1] > 0 || border_[2] > 0 || border_[3] > 0;
  // Without a sprite or a border there is nothing to hold at a fixed size, so the image simply
  // stretches.
  if (!sprite_ || !hasBorder || sprite_->textureRect.width <= 0 || sprite_->textureRect.height <= 0) {
    emit.Quad(area, uv);
    return;
  }
  const float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 1.0f;
  // Borders are converted to local units for the geometry only; the texture fractions below are
  // taken from the unconverted pixels.
  float left = border_[0] / ppu, bottom = border_[1] / ppu, right = border_[2] / ppu, top = border_[3] / ppu;
  // A rect smaller than its borders shrinks the borders in proportion instead of folding over.
  if (left + right > area.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5. The middle column is
    // then empty and Quad skips it.
    const float k = area.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > area.height && bottom + top > 0) {
    const float k = area.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {area.xMin(), area.xMin() + left, area.xMax() - right, area.xMax()};
  const float ys[4] = {area.yMax(), area.yMax() - top, area.yMin() + bottom, area.yMin()};  // Top down.
  const float sw = sprite_->textureRect.width, sh = sprite_->textureRect.height;
  // Limited to 0..1 so that a border larger than the sprite cannot reach texels outside its
  // region. Borders of 16 on a sprite 64 wide give cuts at 0.25 and 0.75.
  const float fx[4] = {0, std::min(1.0f, border_[0] / sw), std::max(0.0f, 1 - border_[2] / sw), 1};
  const float fy[4] = {0, std::min(1.0f, border_[3] / sh), std::max(0.0f, 1 - border_[1] / sh), 1};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Rows run from top to bottom, so ys[row + 1] is the lower edge and the height comes out
      // positive. Corner cells keep the border size, edge cells stretch along one axis and the
      // centre along both.
      const Rect cell{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
      emit.Quad(cell, SubUv(uv, fx[col], fx[col + 1], fy[row], fy[row + 1]));
    }
  }
}

void Image::PopulateFilled(ImageEmitter& emit, const Rect& area, const ImageUv& uv) const {
  const float amount = fillAmount_;
  if (amount <= 0) return;
  if (fillMethod_ == FillMethod::Horizontal) {
    const bool fromRight = fillOrigin_ == 1;
    // The same fractions cut the rect and the texture, so the sprite is revealed rather than
    // squeezed. A quarter from the right is 0.75 to 1 in both.
    const float x0 = fromRight ? 1 - amount : 0;
    const float x1 = fromRight ? 1 : amount;
    emit.Quad({area.x + area.width * x0, area.y, area.width * (x1 - x0), area.height},
              SubUv(uv, x0, x1, 0, 1));
    return;
  }
  if (fillMethod_ == FillMethod::Vertical) {
    const bool fromTop = fillOrigin_ == 1;
    const float y0 = fromTop ? 1 - amount : 0;  // Fractions from the bottom.
    const float y1 = fromTop ? 1 : amount;
    // The rect uses fractions from the bottom but SubUv counts from the top, so they are flipped:
    // the lowest quarter, 0 to 0.25, becomes 0.75 to 1.
    emit.Quad({area.x, area.y + area.height * y0, area.width, area.height * (y1 - y0)},
              SubUv(uv, 0, 1, 1 - y1, 1 - y0));
    return;
  }
  // A complete wipe covers the rect whatever its hinge or direction, so one quad replaces the fan.
  if (amount >= 1) {
    emit.Quad(area, uv);
    return;
  }
  // Radial: a fan from the hinge point sweeping `sweep` degrees, corners of the rect inserted
  // so edges stay straight.
  Vec2 centre = area.center();
  float inward = 0;  // Direction (degrees) from the hinge into the image.
  float span = 360;
  if (fillMethod_ == FillMethod::Radial90) {
    span = 90;
    // Indexed by the fill origin in step with the corners below: bottom-left looks up and right at
    // 45 degrees, top-right looks down and left at -135.
    static constexpr float kInward[4] = {45, -45, -135, 135};
    const Vec2 corners[4] = {{area.xMin(), area.yMin()},
                             {area.xMin(), area.yMax()},
                             {area.xMax(), area.yMax()},
                             {area.xMax(), area.yMin()}};
    centre = corners[fillOrigin_];
    inward = kInward[fillOrigin_];
  } else if (fillMethod_ == FillMethod::Radial180) {
    span = 180;
    static constexpr float kInward[4] = {90, 0, -90, 180};
    const Vec2 edges[4] = {{area.center().x, area.yMin()},
                           {area.xMin(), area.center().y},
                           {area.center().x, area.yMax()},
                           {area.xMax(), area.center().y}};
    centre = edges[fillOrigin_];
    inward = kInward[fillOrigin_];
  } else {
    // A full-circle wipe starts at this angle itself, whereas the other two methods start half a
    // span to the side of theirs.
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // Towards the origin edge.
    inward = kStart[fillOrigin_];
  }
  // Clockwise is decreasing angle with y up. The sweep starts at one side of the hinge.
  const float direction = fillClockwise_ ? -1.0f : 1.0f;
  // A clockwise quarter from the bottom-left corner starts at 45 + 45 = 90 degrees, straight up,
  // and turns towards 0. At amount 0.5 it stops at 45.
  const float start = span >= 360 ? inward : inward - direction * span / 2;
  const float sweep = span * amount;

  // Angles to visit: start, the rect corners strictly inside the sweep, end.
  float progress[8];
  // Values are degrees travelled since the start, positive in both directions. At most six are
  // stored: the start, four corners and the end.
  int count = 0;
  progress[count++] = 0;
  const Vec2 rectCorners[4] = {{area.xMin(), area.yMin()},
                               {area.xMin(), area.yMax()},
                               {area.xMax(), area.yMax()},
                               {area.xMax(), area.yMin()}};
  for (const Vec2& corner : rectCorners) {
    const Vec2 d = corner - centre;
    // In a corner-hinged wipe one corner is the hinge itself and has no direction.
    if (d.Length() < 1e-4f) continue;
    const float angle = std::atan2(d.y, d.x) / kDegToRad;
    // Turns a corner's angle into degrees travelled, wrapped to be non-negative. For a clockwise
    // full-circle wipe of a square from the bottom, the bottom-left corner at -135 comes after 45
    // degrees and the top-right at 45 after -135 + 360 = 225.
    float along = std::fmod((angle - start) * direction, 360.0f);
    if (along < 0) along += 360;
    // Corners lying on either end of the sweep are left out, since the end points already cover
    // them and would form triangles without area.
    if (along > 1e-3f && along < sweep - 1e-3f) progress[count++] = along;
  }
  progress[count++] = sweep;
  for (int i = 1; i < count; ++i) {  // Insertion sort: at most six values.
    // The corners were collected in a fixed order, not in the order the sweep meets them, and an
    // unsorted fan would fold over itself.
    for (int j = i; j > 0 && progress[j - 1] > progress[j]; --j) std::swap(progress[j - 1], progress[j]);
  }

  Vec2 fan[9];
  fan[0] = centre;
  for (int i = 0; i < count; ++i) {
    // Converts travelled degrees back to an angle and carries it to the border of the rect; with
    // the hinge in slot 0, at most seven of the nine slots are used.
    fan[i + 1] = EdgePoint(area, centre, (start + direction * progress[i]) * kDegToRad);
  }
  emit.Fan(fan, static_cast<std::size_t>(count + 1), area, uv);
}

void Image::Awake() {
  // Plain images never update; subclasses (animated masks and the like) still do.
  if (typeid(*this) == typeid(Image)) SetWantsUpdate(false);
}

bool Image::HitTest(Vec2 world) const {
  return Graphic::HitTest(world);
}

// Fields are copied one by one, so a new one has to be added here too. The result is a plain
// Image; a subclass that doesn't override this would lose its type when cloned.
std::unique_ptr<Component> Image::Clone() const {
  auto copy = std::make_unique<Image>();
  copy->color_ = color_;
  copy->raycastTarget_ = raycastTarget_;
  copy->sprite_ = sprite_;
  copy->type_ = type_;
  copy->fillMethod_ = fillMethod_;
  copy->fillOrigin_ = fillOrigin_;
  copy->fillAmount_ = fillAmount_;
  copy->fillClockwise_ = fillClockwise_;
  copy->preserveAspect_ = preserveAspect_;
  std::copy(std::begin(border_), std::end(border_), std::begin(copy->border_));
  return copy;
}

}  // namespace platform
