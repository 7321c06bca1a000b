// The places where the story levels happen, each seen three ways: for the dialogue, for the
// dressing (a full-length mirror and a rug where the doll stands) and for the judging (the place
// dimmed, spotlights and a podium where the evaluation draws the doll); the last one also after
// its show, for the story's ending.
#pragma once

#include <cairo.h>

#include "canvas.h"
#include "icon_set.h"

namespace artgen {

enum class SceneView { Dialogue, Dressing, Judging, AfterShow };

// Level n (1 to 12; other numbers repeat them) in a 1920x1080 picture scaled to width x height.
// `accent` is the level's colour (mirror frame, podium rim).
void DrawLevelScene(cairo_t* cr, const IconSet& icons, int level, SceneView view, Rgb accent, int width,
                    int height);

}  // namespace artgen
