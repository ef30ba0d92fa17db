/*
 * Draws the viewer's picture by stepping a game in an offscreen window on a simulated clock. Shoot
 * decides between two ways: ShootWorld puts everything into one world and captures it once, while
 * ShootSheet shows one subject after another, captures each from every yaw and lays the cells out
 * in a grid. Both resolve wildcards with Expand, place objects with Spawn and let frames pass with
 * Run before they capture. The camera has to exist before a sheet is shot, and the floor before
 * ShootSubject moves it.
 */
#include "tools/viewer/Studio.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/content/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

constexpr std::string_view SceneFolder = "Scenes/";
constexpr double FrameSeconds = 1.0 / 60;
constexpr float SheetFieldOfView = 24;
constexpr Color Backdrop{0.6f, 0.72f, 0.8f};
constexpr std::string_view FloorContent = R"({"components": {"MeshRenderer": {
    "model": {"parts": [{"box": [600, 0.02, 600], "position": [0, -0.01, 0], "color": "#a3bccb"}]},
    "material": {"pattern": "Checker", "patternSize": 1}, "castShadows": false}}})";

/// Has the content reader find the assets that a reference with a wildcard stands for.
struct ViewerSelection : Asset {
    static void Describe(Fields<ViewerSelection>& fields) { fields.Add("chosen", &ViewerSelection::assets); }

    std::vector<Ref<Asset>> assets;
};

// Expand names this class in the JSON it makes up, so it has to be known before such a file is
// loaded.
const Register<ViewerSelection> classes;

template <class T>
Ref<T> Require(const std::string& path) {
    // An empty reference becomes an exception that names the path, so callers use the result
    // without a test.
    const Ref<T> loaded = Resources::Load<T>(path);
    if (!loaded) throw std::runtime_error(fmt::format("{} does not load as a {}", path, TypeName<T>()));
    return loaded;
}

std::vector<std::string> Expand(const std::vector<std::string>& patterns) {
    std::vector<std::string> paths;
    for (const std::string& pattern : patterns) {
        if (!pattern.ends_with('*')) {
            // Passed on even if no such asset exists; that comes out when it is loaded.
            paths.push_back(pattern);
        } else if (pattern.find('#') == std::string::npos) {
            const auto fits = [&](const std::string& path) {
                return path.starts_with(pattern.substr(0, pattern.size() - 1));
            };
            std::ranges::copy_if(Resources::List(), std::back_inserter(paths), fits);
        } else {
            // Assets within a file are not in the list of files. So a small file is made up whose
            // "chosen" field holds the pattern, and loading it fills the list. The hash gives the
            // file a name free of the pattern's * and #.
            const std::string file = fmt::format("Viewer/{}", std::hash<std::string>{}(pattern));
            Resources::AddFile(file + ".json",
                               fmt::format(R"({{"class": "ViewerSelection", "chosen": {}}})", Json(pattern).Dump()));
            for (const Ref<Asset>& asset : Require<ViewerSelection>(file)->assets) paths.push_back(asset->Path());
        }
    }
    // No patterns at all is fine, as when no material is asked for.
    if (paths.empty() && !patterns.empty()) throw std::runtime_error("nothing fits " + patterns.front());
    return paths;
}

Ref<SceneObject> Spawn(const std::string& path, Ref<Material> material) {
    Ref<SceneObject> object;
    // A model has no object of its own, so it gets one with a renderer. Anything else has to be a
    // template, or Require throws.
    if (const Ref<Model> model = Resources::Load<Model>(path)) {
        object = SceneObject::Create(path);
        object->AddComponent<MeshRenderer>()->SetModel(model);
    } else {
        object = Instantiate(Require<SceneObject>(path));
        object->SetActive(true);
    }
    for (const Ref<MeshRenderer>& renderer : object->GetComponentsInChildren<MeshRenderer>()) {
        // Without a material, each renderer keeps its own.
        if (material) renderer->SetMaterial(material);
    }
    return object;
}

Bounds BoundsOf(const SceneObject& object) {
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : object.GetComponentsInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // Renderers without extent and blob shadows would stretch the box beyond the visible
        // subject, and the camera would stand too far off.
        if (bounds.extents == Vec3(0) || renderer.As<BlobShadow>()) continue;
        all = all ? all->Including(bounds) : bounds;
    }
    // With nothing to measure, a box two units wide keeps the camera's distance above zero.
    return all.value_or(Bounds{object.Position(), Vec3(1)});
}

std::size_t TrianglesOf(const SceneObject& object) {
    std::size_t count = 0;
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Model()) count += renderer->Model()->TriangleCount();
    }
    return count;
}

/// Backs the camera away until every corner is in the picture.
void Frame(Camera& camera, const Bounds& bounds, Quat rotation) {
    // Half the width and height that the camera sees at a distance of 1.
    const Vec2 slope = Vec2(camera.Aspect(), 1) * glm::tan(glm::radians(camera.fieldOfView / 2));
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the sides: 5 is binary 101 and gives (1, -1, 1).
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        const Vec3 seen = glm::conjugate(rotation) * (bounds.extents * side);
        // A corner that lies seen.z beyond the centre is distance + seen.z away from the camera,
        // and fits if its offset is at most slope times that. Solved for distance, a corner at x =
        // 1, z = -1 with a slope of 0.2126 needs 4.70 + 1 = 5.70. The largest need of all corners
        // wins.
        distance = std::max({distance, glm::abs(seen.x) / slope.x - seen.z, glm::abs(seen.y) / slope.y - seen.z});
    }
    camera.Object().SetRotation(rotation);
    camera.Object().SetPosition(bounds.center - rotation * axis::Forward * distance * 1.03f);
    // The clip planes and the shadows scale with the distance, so that tiny and huge subjects are
    // drawn alike.
    camera.nearClip = distance / 20;
    camera.farClip = distance * 20;
    if (const Ref<Light> sun = Scenes::Find<Light>()) sun->shadowDistance = distance * 1.6f;
}

void Paste(Picture& onto, const Picture& pasted, Int2 corner) {
    // The limits cut off what would fall outside, so corner may be negative: at -3 the first three
    // columns are skipped.
    for (int y = std::max(-corner.y, 0); y < std::min(pasted.size.y, onto.size.y - corner.y); ++y) {
        for (int x = std::max(-corner.x, 0); x < std::min(pasted.size.x, onto.size.x - corner.x); ++x) {
            const Color over = pasted.At(x, y);
            // The pasted alpha is only the weight of the mix. The colour itself goes in opaque, so
            // an opaque ground stays opaque.
            onto.Set(corner.x + x, corner.y + y, Lerp(onto.At(corner.x + x, corner.y + y), over.WithAlpha(1), over.a));
        }
    }
}

Picture SpriteCell(Sprite& sprite) {
    // The smaller of the two scales is used, so that the sprite keeps its proportions and leaves a
    // margin on both axes.
    const Vec2 fit = Vec2(Screen::Size()) * 0.92f / sprite.NativeSize();
    const Picture raster = sprite.Rasterise(std::min(fit.x, fit.y));
    Picture cell(Screen::Size(), Backdrop);
    Paste(cell, raster, (cell.size - raster.size) / 2);
    return cell;
}

/// Row by row from the top. `run` cells that belong together stay in one row.
Picture LayOut(const std::vector<Picture>& cells, int run) {
    const int count = static_cast<int>(cells.size());
    // Aims at a sheet wider than it is high, in whole runs. For 12 cells in runs of 3, the root of
    // 18 is 4.24, which makes 1.41 runs, rounded up to 2, so 6 columns and 2 rows. The minimum
    // avoids empty columns when there are few cells.
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(count * 1.5f) / run)) * run);
    const int rows = (count + columns - 1) / columns;
    // All cells have the size of the first. The 2 extra pixels leave a border of one around each.
    const Int2 pitch = cells.front().size + 2;
    Picture sheet(pitch * Int2(columns, rows), {0.15f, 0.18f, 0.25f});
    // Rows of a picture count upwards, so the first cells go to the highest row.
    for (int i = 0; i < count; ++i) Paste(sheet, cells[i], pitch * Int2(i % columns, rows - 1 - i / columns) + 1);
    return sheet;
}

}  // namespace

// Keeps a reference to the options, which therefore have to outlive the studio. The game shares
// the clock that Run moves on, and the fixed seed does not vary between runs.
Studio::Studio(const Options& options) : options(options), game({.clock = clock, .seed = 1}) {
    Provide<Window>(Window::Mode::Offscreen);
    Quality::SetLevel(options.quality);
    Gizmos::SetShown(options.gizmos);
}

Picture Studio::Shoot() {
    // The first path alone decides whether this is a scene.
    const bool isScene = options.paths.front().starts_with(SceneFolder);
    if (isScene) {
        game.Start(options.paths.front().substr(SceneFolder.size()));
    } else {
        Spawn(options.light, {});
    }
    // A scene without --from is seen through its own camera, and the member stays empty.
    if (!isScene || options.from) camera = SceneObject::Create("Viewer")->AddComponent<Camera>();
    return isScene || options.from ? ShootWorld() : ShootSheet();
}

Picture Studio::ShootWorld() {
    if (options.size) Screen::Resize(*options.size);
    // There is one picture and no cells, so only the first material is used.
    const std::vector<std::string> materials = Expand(options.materials);
    for (const std::string& path : Expand(options.paths)) {
        if (!path.starts_with(SceneFolder))
            Spawn(path, materials.empty() ? nullptr : Require<Material>(materials.front()));
    }
    // A camera exists here only if --from was given, so it can be read without a test.
    if (camera) {
        camera->fieldOfView = options.fieldOfView;
        camera->Object().SetPosition(*options.from);
        camera->Object().SetRotation(LookRotation(options.to - *options.from));
    }
    Run(options.seconds);
    // Reset after the frames have run, so that the counts cover this capture alone.
    gpu::Drawn() = {};
    Picture picture = Use<Drawing>().Capture();
    fmt::print("{} draws, {} triangles\n", gpu::Drawn().draws, gpu::Drawn().triangles);
    if (options.timedFrames > 0) PrintFrameCost();
    return picture;
}

Picture Studio::ShootSheet() {
    const std::vector<std::string> paths = Expand(options.paths);
    std::vector<Ref<Material>> materials;
    for (const std::string& path : Expand(options.materials)) materials.push_back(Require<Material>(path));
    // One empty reference stands for the subject's own materials and gives the loop below its
    // single pass.
    if (materials.empty()) materials.emplace_back();

    const std::size_t run = materials.size() * options.yaws.size();
    // More cells make each smaller: 4 cells get 600 pixels a side, while 100 would get 120 and are
    // held at 128. This has to come before the first cell, since sprites and the camera's framing
    // go by the screen's size.
    Screen::Resize(
        options.size.value_or(Int2(std::clamp(static_cast<int>(1200 / std::sqrt(paths.size() * run)), 128, 640))));
    Resources::AddFile("Viewer/Floor.json", std::string(FloorContent));
    floor = Spawn("Viewer/Floor", {});
    RenderSettings::Current().fog = false;
    camera->fieldOfView = SheetFieldOfView;
    camera->clearColor = Backdrop;

    std::vector<Picture> cells;
    for (const std::string& path : paths) {
        // A sprite gets a single cell, whatever the yaws and materials.
        if (const Ref<Sprite> sprite = Resources::Load<Sprite>(path)) {
            fmt::print("{:3} {}: {}x{}\n", cells.size() + 1, path, sprite->Size().x, sprite->Size().y);
            cells.push_back(SpriteCell(*sprite));
            continue;
        }
        for (const Ref<Material>& material : materials) ShootSubject(path, material, cells);
    }
    // Several subjects each keep all their cells in one row. A lone subject need only keep its
    // yaws together, so its materials may spread over rows.
    return LayOut(cells, static_cast<int>(paths.size() > 1 ? run : options.yaws.size()));
}

void Studio::ShootSubject(const std::string& path, Ref<Material> material, std::vector<Picture>& cells) {
    const Ref<SceneObject> subject = Spawn(path, material);
    Run(options.seconds);
    // The subject may have destroyed itself while the frames ran.
    if (!subject) throw std::runtime_error(path + " is gone by then");
    const Bounds bounds = BoundsOf(*subject);
    const Vec3 size = bounds.extents * 2.0f;
    fmt::print("{:3} {}: {} triangles, {:.2f} x {:.2f} x {:.2f}, from y = {:.2f}\n", cells.size() + 1, path,
               TrianglesOf(*subject), size.x, size.y, size.z, bounds.Min().y);
    // The floor sinks to the lowest point of a subject that reaches below zero but does not rise
    // to one that floats: -0.5 puts it at -0.505, and 0.3 at -0.005. The small gap keeps it from
    // coinciding with a flat underside.
    floor->SetPosition({0, std::min(bounds.Min().y, 0.0f) - 0.005f, 0});
    for (const float yaw : options.yaws) {
        // The sun goes round with the camera, so that every side is seen lit.
        if (const Ref<Light> sun = Scenes::Find<Light>())
            sun->Object().SetEulerAngles({sun->Object().EulerAngles().x, 220 + yaw, 0});
        // The half turn makes a yaw of 0 look towards -Z, and so at the model's front.
        Frame(*camera, bounds, FromEuler({options.pitch, 180 + yaw, 0}));
        cells.push_back(Use<Drawing>().Capture());
    }
    // Otherwise the next subject would stand inside this one. One frame passes before it is
    // spawned.
    subject->Destroy();
    Run(0);
}

void Studio::Run(float seconds) {
    // Because of the <=, at least one frame runs: 0 seconds give 1, and half a second gives 31.
    for (int frame = 0; frame <= seconds / FrameSeconds; ++frame) {
        clock->Sleep(FrameSeconds);
        game.Step();
    }
}

// Needs at least one timed frame, which ShootWorld checks, since the median and the best are read
// from the list.
void Studio::PrintFrameCost() {
    RenderTexture screen(Screen::Size());
    // The game's own clock is simulated and would not show what a frame really costs.
    const SystemClock wall;
    std::vector<double> times;
    const std::clock_t processorStart = std::clock();
    for (int frame = 0; frame < options.timedFrames; ++frame) {
        const double start = wall.Seconds();
        Run(0);
        Use<Drawing>().DrawScreen(&screen);
        // Waits for the drawing to be done, so that its time counts towards this frame.
        gpu::Finish();
        times.push_back((wall.Seconds() - start) * 1000);
    }
    std::ranges::sort(times);
    fmt::print("a frame: median {:.1f} ms, best {:.1f} ms, {:.1f} ms of processor time\n", times[times.size() / 2],
               times.front(), (std::clock() - processorStart) * 1000.0 / CLOCKS_PER_SEC / times.size());
}
