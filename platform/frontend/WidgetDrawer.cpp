/*
 * Draws UI graphics in the order given, in a pass for one camera's canvases or in an overlay pass
 * measured in screen pixels. DrawGraphic works out the clip and hands over to DrawImage or
 * DrawText, which build triangles in scratch; Queue appends them to pending while texture, clip
 * and depth testing stay the same. Flush turns the pending run into one draw, so batching keeps
 * the order. Each pass sets its view-projection first and flushes at its end, because pending
 * vertices are drawn with whichever transform is current.
 */
#include "platform/frontend/WidgetDrawer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/system/Screen.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/frontend/SceneDrawer.h"
#include "platform/frontend/WidgetShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Null stands for the overlay pass. A canvas in another mode whose event camera is missing also
// gets null, so it is still drawn, over the screen. Callers pass the root canvas, whose mode
// decides for the nested ones.
const Camera* WidgetDrawer::PassCamera(const Canvas& root) {
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    Ref<Camera> camera = root.eventCamera();
    return camera ? camera.get() : nullptr;
}

void WidgetDrawer::DrawCameraPass(const Camera& camera, const std::vector<Ref<Graphic>>& order,
                                  int64_t frame) {
    draw.SetViewProjection(SceneDrawer::ViewProjection(camera));
    for (const Ref<Graphic>& graphic : order) {
        Ref<Canvas> canvas = graphic ? graphic->canvas() : Ref<Canvas>();
        if (!canvas) {
            continue;
        }
        Ref<Canvas> root = canvas->rootCanvas();
        if (PassCamera(*root) != &camera) {
            continue;
        }
        // World-space canvases sit among the geometry; a canvas on a camera lies over it.
        DrawGraphic(*graphic, *canvas, root->renderMode == RenderMode::WorldSpace, frame);
    }
    Flush();
}

void WidgetDrawer::DrawOverlayPass(const std::vector<Ref<Graphic>>& order, int64_t frame) {
    glViewport(0, 0, Screen::width(), Screen::height());
    glDisable(GL_DEPTH_TEST);
    // One unit is one pixel, and the wide depth range keeps widgets with large z offsets from
    // being cut away.
    draw.SetViewProjection(Matrix4x4::Ortho(0.0f, static_cast<float>(Screen::width()), 0.0f,
                                            static_cast<float>(Screen::height()), -100000.0f, 100000.0f));
    for (const Ref<Graphic>& graphic : order) {
        Ref<Canvas> canvas = graphic ? graphic->canvas() : Ref<Canvas>();
        if (canvas && PassCamera(*canvas->rootCanvas()) == nullptr) {
            DrawGraphic(*graphic, *canvas, false, frame);
        }
    }
    Flush();
}

// Intersects the screen areas of the scroll viewports that enclose the graphic; no value means it
// is not clipped.
std::optional<WidgetDrawer::Clip> WidgetDrawer::ScrollClip(const Graphic& graphic, const Canvas& canvas) {
    std::optional<Clip> clip;
    std::vector<const GameObject*> above; // the graphic's object and its ancestors
    graphic.owner().VisitParents(true, [&](GameObject& each) {
        above.push_back(&each);
        return false;
    });
    for (const GameObject* each : above) {
        for (const Ref<ScrollRect>& scroll : each->GetComponents<ScrollRect>()) {
            Ref<RectTransform> mask =
                scroll->viewport ? scroll->viewport : RectTransform::Of(scroll->gameObject());
            // A viewport clips only what is on or below it, so a scroll bar placed beside the
            // viewport under the same ScrollRect stays whole.
            if (!scroll->enabled() || !mask ||
                std::find(above.begin(), above.end(), &mask->owner()) == above.end()) {
                continue;
            }
            // Starts inside out so that the first corner sets all four sides. The result is a
            // bounding box, so a rotated mask clips to the upright rectangle around it.
            Clip area{1e9f, 1e9f, -1e9f, -1e9f};
            for (const Vector3& corner : mask->worldCorners()) {
                const Vector2 at = canvas.WorldToScreen(corner);
                area = {std::min(area.xMin, at.x), std::min(area.yMin, at.y), std::max(area.xMax, at.x),
                        std::max(area.yMax, at.y)};
            }
            // Nested areas of x 0 to 100 and 50 to 200 leave 50 to 100. Areas that do not meet end
            // with max below min, which DrawGraphic takes as out of sight.
            clip = clip ? Clip{std::max(clip->xMin, area.xMin), std::max(clip->yMin, area.yMin),
                               std::min(clip->xMax, area.xMax), std::min(clip->yMax, area.yMax)}
                        : area;
        }
    }
    return clip;
}

void WidgetDrawer::DrawGraphic(const Graphic& graphic, const Canvas& canvas, bool depthTested,
                               int64_t frame) {
    const std::optional<Clip> clip = ScrollClip(graphic, canvas);
    if (clip && (clip->xMax <= clip->xMin || clip->yMax <= clip->yMin)) {
        return; // scrolled out of sight
    }
    // Texture 0 is only a start; DrawImage and DrawText set their own before queueing.
    const PieceState state{0, clip, depthTested};
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(*image, state);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        DrawText(*text, state, frame, PassCamera(*canvas.rootCanvas()) == nullptr);
    }
}

// Exact float comparison is enough: graphics under the same mask and canvas compute the same clip,
// and a tiny difference costs just one more draw.
bool WidgetDrawer::PieceState::operator==(const PieceState& other) const {
    const auto sameClip = [](const std::optional<Clip>& a, const std::optional<Clip>& b) {
        return a.has_value() == b.has_value() &&
               (!a || (a->xMin == b->xMin && a->yMin == b->yMin && a->xMax == b->xMax && a->yMax == b->yMax));
    };
    return texture == other.texture && depthTested == other.depthTested && sameClip(clip, other.clip);
}

void WidgetDrawer::Queue(const PieceState& state) {
    if (!pending.empty() && !(pendingState == state)) {
        // Must run before pendingState is replaced, as the waiting triangles are drawn with the
        // old state.
        Flush();
    }
    pendingState = state;
    pending.insert(pending.end(), scratch.begin(), scratch.end());
}

void WidgetDrawer::Flush() {
    if (pending.empty()) {
        return;
    }
    const std::optional<Clip>& clip = pendingState.clip;
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(std::floor(clip->xMin)), static_cast<GLint>(std::floor(clip->yMin)),
                  static_cast<GLsizei>(std::ceil(clip->xMax - clip->xMin)),
                  static_cast<GLsizei>(std::ceil(clip->yMax - clip->yMin)));
    }
    if (pendingState.depthTested) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Widgets may be hidden by the scene but write no depth, so they cannot hide one another and
    // the later one lies on top. Writing is turned on again below because clearing the depth
    // buffer obeys this mask too.
    glDepthMask(GL_FALSE);
    draw.DrawTriangles(pending, pendingState.texture, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Left on, the scissor would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    pending.clear();
}

void WidgetDrawer::DrawImage(const Image& image, PieceState state) {
    Ref<RectTransform> rect = image.rectTransform();
    if (!rect) {
        return;
    }
    Color tint = image.color;
    tint.a = image.effectiveAlpha();
    if (tint.a <= 0.0f) {
        return;
    }
    scratch.clear();
    WidgetShapes::Image(rect->worldCorners(), image, tint, scratch);
    state.texture = image.sprite ? textureCache.Get(*image.sprite) : 0;
    Queue(state);
}

void WidgetDrawer::DrawText(const Text& text, PieceState state, int64_t frame, bool sharpForScreen) {
    Ref<RectTransform> rect = text.rectTransform();
    if (!rect || text.text().empty()) {
        return;
    }
    const Matrix4x4 toWorld = rect->localToWorldMatrix();
    // Screen pixels per canvas unit: overlay texts are made at the size they show.
    const float pixelsPerUnit = sharpForScreen ? toWorld.MultiplyVector(Vector3::right()).magnitude() : 2.0f;
    const float drawAlpha = text.drawAlphaFactor();
    const std::vector<WidgetShapes::TextLine> lines = WidgetShapes::LayOutText(
        text, pixelsPerUnit, [&](const std::string& piece, int pixelSize, bool bold, bool italic) {
            const TextCache::Picture picture = textCache.Get(piece, pixelSize, bold, italic, frame);
            return WidgetShapes::TextPicture{picture.texture, picture.width, picture.height};
        });
    for (const WidgetShapes::TextLine& line : lines) {
        for (const WidgetShapes::PlacedText& placed : line.pieces) {
            // No picture could be made for this piece, or it is empty; with texture 0 the quad
            // would show as a plain block.
            if (placed.texture == 0) {
                continue;
            }
            Color color = placed.color;
            color.a *= drawAlpha;
            scratch.clear();
            WidgetShapes::Quad(toWorld, placed.area, color, scratch);
            state.texture = placed.texture;
            // Each string has its own texture, so a new piece usually starts a new batch.
            Queue(state);
        }
    }
}

} // namespace engine
