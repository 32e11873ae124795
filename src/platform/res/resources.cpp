/*
 * Turns resource paths into textures, sprites, text, JSON, skeletons and prefabs, keeping all but
 * text and JSON in static maps keyed by path. A load checks the path, joins it to the content
 * directory with an extension and reads the file; repeated loads return the cached result until
 * ClearCache. Failed pictures and skeletons are cached as well, as a placeholder or null, while a
 * failed prefab is tried again on the next call. Prefabs registered in code are found before
 * documents and outlive ClearCache. The maps have no lock, so concurrent loads need ordering by
 * the caller.
 */
#include "platform/res/resources.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>

#include "platform/anim/timeline_asset.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/gfx/image_codec.h"
#include "platform/object/scene.h"
#include "platform/res/prefab.h"
#include "platform/res/sprite_settings.h"

namespace zedu {
namespace {
std::unordered_map<std::string, TexturePtr>& TextureCache() {
    static std::unordered_map<std::string, TexturePtr> cache;
    return cache;
}
std::unordered_map<std::string, SpritePtr>& SpriteCache() {
    static std::unordered_map<std::string, SpritePtr> cache;
    return cache;
}
// Built on the first call, so a Register run from another file's static initialiser still finds a
// live map. Kept apart from DocumentCache because a builder cannot be read again from disk once it
// is dropped.
std::map<std::string, PrefabPtr>& Registry() {
    static std::map<std::string, PrefabPtr> reg;
    return reg;
}
std::unordered_map<std::string, PrefabPtr>& DocumentCache() {
    static std::unordered_map<std::string, PrefabPtr> cache;
    return cache;
}

// Magenta and black checks: impossible to mistake for real art.
std::vector<Color32> Checks(int w, int h) {
    std::vector<Color32> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Squares are 16 pixels wide: at x = 20, y = 5 the sum is 1 + 0, odd, so magenta; at x = 20, y
    // = 20 it is 1 + 1, even, so black.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<std::size_t>(y) * w + x] = ((x / 16 + y / 16) % 2) ? Color32{255, 0, 255, 255} : Color32{0, 0, 0, 255};
    return px;
}

TexturePtr Placeholder(const std::string& name) {
    auto tex = std::make_shared<Texture>(64, 64, Checks(64, 64));
    tex->SetName(name);
    tex->placeholder = true;
    return tex;
}

// The size of a PNG file from its header, without decoding it; false for anything else.
bool PngSize(const std::string& file, int& w, int& h) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Just enough bytes for the signature (8), the first chunk's length (4) and type (4), then
    // width and height (4 each). A shorter file fails the read below.
    unsigned char head[24] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    // PNG stores numbers high byte first: 00 00 01 40 gives 256 + 64 = 320. Each byte is widened
    // before its shift, so a high byte of 0x80 or more cannot run into an int's sign bit.
    auto be = [&](int at) {
        return (std::uint32_t{head[at]} << 24) | (std::uint32_t{head[at + 1]} << 16) | (std::uint32_t{head[at + 2]} << 8) |
               std::uint32_t{head[at + 3]};
    };
    const std::uint32_t bw = be(16), bh = be(20);
    // Checked while still unsigned, so the casts to int cannot overflow. The outputs are written
    // only on success.
    if (bw == 0 || bh == 0 || bw > 16384 || bh > 16384) return false;
    w = static_cast<int>(bw);
    h = static_cast<int>(bh);
    return true;
}

std::unordered_map<std::string, SkeletonDataPtr>& SkeletonCache() {
    static std::unordered_map<std::string, SkeletonDataPtr> cache;
    return cache;
}

// Judges the text alone and never touches the disk. "ui/a..b" passes, since only a whole name
// equal to ".." is refused.
bool SafeResourcePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    // No ".." among the names between the slashes.
    std::string_view rest = path;
    // For "ui/../x" the first name "ui" passes, the rest becomes "../x", and its first name is
    // refused. Without a further slash, substr takes the whole remainder, so the last name is
    // tested too.
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        if (rest.substr(0, slash) == "..") return false;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return true;
}
}  // namespace

std::string Resources::FilePath(const std::string& path, const std::string& ext) {
    // As std::filesystem's `content / (path + ext)` joins them, without taking the names apart.
    std::string name = path + ext;
    // An absolute name is returned as it stands, without the content directory. This function only
    // joins; callers test the path with SafeResourcePath before reading.
    if (!name.empty() && name.front() == '/') return name;
    const std::string& content = Application::contentPath();
    if (content.empty()) return name;
    return content.back() == '/' ? content + name : content + '/' + name;
}

bool Resources::Exists(const std::string& path, const std::string& ext) {
    std::error_code ec;
    // The path test comes first, so a refused path is never looked up. The error_code overload
    // turns a failed query into false instead of an exception.
    return SafeResourcePath(path) && std::filesystem::is_regular_file(FilePath(path, ext), ec);
}

bool Resources::PictureExists(const std::string& path) {
    // A placeholder may stand for a file that is gone or one that would not decode: asked again.
    if (auto it = SpriteCache().find(path); it != SpriteCache().end() && !it->second->texture->placeholder) return true;
    return Exists(path, ".png");
}

// Never returns null. A PNG with a readable header is deferred, any other file is decoded at once
// if a codec is installed, and whatever fails ends as a placeholder.
TexturePtr Resources::LoadTexture(const std::string& path) {
    auto& cache = TextureCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    TexturePtr tex;
    std::string file = FilePath(path, ".png");
    std::string error;
    if (!SafeResourcePath(path)) {
        error = "not a resource path";
    } else if (int w = 0, h = 0; ImageCodec::Get() && PngSize(file, w, h)) {
        // Decoded when first drawn or read; a file that turns out broken then shows the checks.
        tex = Texture::Deferred(w, h, [file, w, h](std::vector<Color32>& px, bool& placeholder) {
            // Stays the reason when no codec is present at decoding time, because Load, which
            // would replace it, is then not called.
            std::string why = "no picture decoder installed";
            ImageCodec* codec = ImageCodec::Get();
            std::optional<Texture> t = codec ? codec->Load(file, why) : std::nullopt;
            // The header's size was already given out as the texture's size, so a decode of any
            // other size counts as a failure.
            if (t && t->width() == w && t->height() == h) {
                px = std::move(t->mutablePixels());
                return;
            }
            Log::Error("picture " + file + ": " + (t ? std::string("its size changed since it was first read") : why));
            // Made at the announced size, not 64 by 64, so the pixel count still matches the
            // texture.
            px = Checks(w, h);
            placeholder = true;
        }, [file, w, h](std::vector<std::uint32_t>& argb) {
            // A renderer's copy, decoded without a stop in between; on any trouble the pixels
            // are read the usual way, which tells what went wrong.
            ImageCodec* codec = ImageCodec::Get();
            std::string why;
            int dw = 0, dh = 0;
            return codec && codec->LoadArgb(file, argb, dw, dh, why) && dw == w && dh == h;
        });
    } else if (ImageCodec* codec = ImageCodec::Get()) {
        if (auto t = codec->Load(file, error)) tex = std::make_shared<Texture>(std::move(*t));
    } else {
        error = "no picture decoder installed";
    }
    if (!tex) {
        Log::Error("picture " + file + ": " + error);
        tex = Placeholder(path);
    }
    tex->SetName(path);
    // Placeholders are cached too, so a bad picture is logged once rather than on every load.
    cache[path] = tex;
    return tex;
}

SpritePtr Resources::LoadSprite(const std::string& path) {
    auto& cache = SpriteCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    SpritePtr sprite = Sprite::FromTexture(LoadTexture(path), path);
    // The picture's own settings, when it has any: a broken file is logged and the picture
    // drawn as a plain one.
    if (Exists(path, ".sprite.json") && !sprite->texture->placeholder) {
        // Stays empty when LoadText fails; that failure is already logged there, so the last
        // branch does not log again.
        std::string error;
        SpriteSettings settings;
        if (auto text = LoadText(path, ".sprite.json");
            text && ParseSpriteSettings(*text, "content/" + path + ".sprite.json", sprite->texture->width(),
                                        sprite->texture->height(), settings, error)) {
            // Copied only after the whole file has parsed, so a refused one leaves the sprite's
            // own values untouched.
            sprite->border = settings.border;
            sprite->pixelsPerUnit = settings.pixelsPerUnit;
        } else if (!error.empty())
            Log::Error(error);
    }
    cache[path] = sprite;
    return sprite;
}

std::optional<std::string> Resources::LoadText(const std::string& path, const std::string& ext) {
    std::string file = FilePath(path, ext);
    if (!SafeResourcePath(path)) {
        Log::Error("content " + file + ": not a resource path");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("content " + file + ": cannot be read");
        return std::nullopt;
    }
    std::ostringstream ss;
    // For an empty file this inserts nothing and sets the stream's fail bit, yet str() still gives
    // an empty string, so the result is empty text and not nullopt.
    ss << in.rdbuf();
    return ss.str();
}

bool Resources::LoadJson(const std::string& path, Json& out) {
    auto text = LoadText(path, ".json");
    if (!text) return false;
    std::string error;
    if (!ParseJson(*text, out, error)) {
        Log::Error("content " + FilePath(path, ".json") + ": not valid JSON: " + error);
        return false;
    }
    return true;
}

// Asking PictureExists first keeps a missing name from being logged and cached as a placeholder by
// LoadSprite.
static SpritePtr SkeletonPicture(const std::string& path) {
    // A skeleton names real pictures: a missing one is a fault of the document, not a placeholder.
    return Resources::PictureExists(path) ? Resources::LoadSprite(path) : nullptr;
}

SkeletonDataPtr Resources::LoadSkeleton(const std::string& path) {
    auto& cache = SkeletonCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string shown = "content/" + path + ".json";
    // Remains null on every failing path. LoadText logs its own failure, which is why that case
    // has no branch below.
    SkeletonDataPtr result;
    if (!SafeResourcePath(path)) {
        Log::Error(shown + ": not a resource path");
    } else if (auto text = LoadText(path, ".json")) {
        Json doc;
        std::string error;
        if (!ParseJson(*text, doc, error)) {
            Log::Error(shown + ": not valid JSON");
        } else if (auto data = SkeletonData::Parse(doc, shown, &SkeletonPicture, error)) {
            data->name = path;
            result = std::move(data);
        } else {
            Log::Error(error);
        }
    }
    cache[path] = result;  // a broken one too: logged once, not re-read every frame
    return result;
}

// Components below this layer load skeletons by path through this.
[[maybe_unused]] static const bool kSkeletonLoaderInstalled = (SkeletonData::InstallLoader(&Resources::LoadSkeleton), true);
// Timelines below this layer find the pictures their hold clips name through this.
[[maybe_unused]] static const bool kTimelinePicturesInstalled = (TimelineAsset::InstallPictureLoader(&SkeletonPicture), true);

PrefabPtr Prefab::Load(const std::string& path, std::string& error) {
    // Registered builders come first, so one hides a document of the same path, even a document
    // already cached.
    if (auto it = Registry().find(path); it != Registry().end()) return it->second;
    auto& cache = DocumentCache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    // Tested before reading so that a missing template gets its own message, without the extra log
    // line LoadText would write.
    if (!Resources::Exists(path, ".json")) {
        error = "template \"" + path + "\": no such template";
        return nullptr;
    }
    auto text = Resources::LoadText(path, ".json");
    if (!text) {
        error = "content/" + path + ".json: cannot be read";
        return nullptr;
    }
    PrefabPtr prefab = Prefab::FromText(path, *text, error);
    // A document that is not JSON is not cached: the author fixes it and the game tries again.
    if (prefab) cache[path] = prefab;
    return prefab;
}

PrefabPtr Resources::Load(const std::string& path) {
    std::string error;
    PrefabPtr prefab = Prefab::Load(path, error);
    if (!prefab) Log::Error(error);
    return prefab;
}

// Drops only the maps' references: a texture still held elsewhere lives on, and the next load of
// its path makes a second one. Cached failures go too, so those files are tried again.
void Resources::ClearCache() {
    TextureCache().clear();
    SpriteCache().clear();
    SkeletonCache().clear();
    DocumentCache().clear();
}

void Templates::Register(const std::string& path, TemplateBuilder builder) {
    // Replaces an earlier builder under the same path; prefabs already handed out are not changed
    // by this.
    Registry()[path] = Prefab::FromBuilder(path, std::move(builder));
}
// An unknown path is ignored. Afterwards Prefab::Load falls through to a document of that path, if
// there is one.
void Templates::Unregister(const std::string& path) { Registry().erase(path); }
// Looks at registered builders only; a path that exists just as a document gives false.
bool Templates::Has(const std::string& path) { return Registry().count(path) != 0; }

// The zedu:: is needed: an unqualified name would find this member first and call itself without
// end.
GameObject* Templates::Instantiate(const std::string& path, Transform* parent) { return zedu::Instantiate(path, parent); }

GameObject* Instantiate(const PrefabPtr& prefab, Transform* parent) {
    return prefab ? prefab->Instantiate(parent) : nullptr;
}

// A failed load is logged by Resources::Load and arrives as a null prefab, which the overload
// above turns into a null object.
GameObject* Instantiate(const std::string& path, Transform* parent) { return Instantiate(Resources::Load(path), parent); }

}  // namespace zedu
