/*
 * Stores shader values in a small list searched by id. The setters all write through Slot, while
 * number getters go through Number, which falls back to the shader's default and then zero.
 * FromContent builds a material from an authored document with those same setters, checking each
 * value against the shader's declared properties. ReadValue is the route for material fields in
 * other content: it asks the asset loader, which calls FromContent with the path.
 */
#include "engine/render/Material.h"

#include <atomic>

#include "engine/content/AssetFile.h"
#include "engine/content/Resources.h"

namespace ng {
namespace {

// Starts at 1, so no material carries serial 0. The counter is atomic, so materials made on
// different threads still get different numbers.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

// The queue is copied from the shader here, once; a null shader is accepted and gives the opaque
// queue.
Material::Material(std::shared_ptr<const Shader> shader)
    : shader_(std::move(shader)),
      queue_(shader_ ? shader_->queue() : RenderQueue::Opaque),
      serial_(NextSerial()) {}

// Written out by hand because the copy needs its own serial: a defaulted copy would share the
// source's, and caches keyed on it would confuse the two. Textures and the shader are shared with
// the source, while numbers are duplicated.
Material::Material(const Material& other)
    : name(other.name),
      shader_(other.shader_),
      queue_(other.queue_),
      values_(other.values_),
      serial_(NextSerial()) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName, std::string* error) {
    auto shader = Shader::Find(shaderName, error);
    if (!shader) return nullptr;
    auto material = std::make_shared<Material>(shader);
    material->name = std::string(shaderName);
    return material;
}

// Finds the entry for an id or appends one, so an id has at most one entry even when it is set
// again with another type. The reference is good only until the next append, which may move the
// list; the setters use it at once.
Material::Value& Material::Slot(int id, ShaderValueType type) {
    for (Value& v : values_)
        if (v.id == id) {
            v.type = type;
            return v;
        }
    Value& v = values_.emplace_back();
    v.id = id;
    v.type = type;
    return v;
}

void Material::SetFloat(int id, float value) {
    Slot(id, ShaderValueType::Float).number = glm::vec4(value, 0, 0, 0);
}
void Material::SetInt(int id, int value) {
    // Integers are held as floats, exact up to 16777216 in magnitude; 16777217 would read back as
    // 16777216.
    Slot(id, ShaderValueType::Int).number = glm::vec4(float(value), 0, 0, 0);
}
void Material::SetColor(int id, const Color& value) {
    Slot(id, ShaderValueType::Color).number = value;
}
void Material::SetVector(int id, const glm::vec4& value) {
    Slot(id, ShaderValueType::Vector).number = value;
}
void Material::SetTexture(int id, std::shared_ptr<const Texture> texture) {
    Slot(id, ShaderValueType::Texture).texture = std::move(texture);
}

// The pointer is into the value list, so setting a new id afterwards may invalidate it.
const Material::Value* Material::FindValue(int id) const {
    for (const Value& v : values_)
        if (v.id == id) return &v;
    return nullptr;
}

glm::vec4 Material::Number(int id) const {
    if (const Value* v = FindValue(id)) return v->number;
    if (shader_)
        if (const ShaderProperty* p = shader_->FindProperty(id)) return p->defaultValue;
    return glm::vec4(0.0f);
}

// Unlike numbers, textures have no fallback to the shader: an id that was never set gives null.
std::shared_ptr<const Texture> Material::GetTexture(int id) const {
    const Value* v = FindValue(id);
    return v ? v->texture : nullptr;
}

// True for values set from code as well as for those the shader declares.
bool Material::HasProperty(std::string_view name) const {
    int id = Shader::PropertyToID(name);
    return FindValue(id) || (shader_ && shader_->FindProperty(id));
}

// Returns null with `error` filled on failure. A bad document or shader ends the load at once,
// since nothing else can be checked without them; problems in later fields are gathered in the
// context and judged at the end.
std::shared_ptr<Material> Material::FromContent(const std::string& path, std::string& error) {
    ContentValue root;
    if (!ReadAssetDocument(path, root, error)) return nullptr;
    AssetLoadContext ctx(path);
    const ContentValue* shaderName = root.Find("shader");
    if (!shaderName || !shaderName->isString()) {
        // Points at the "shader" value when it is there but not a string, and at the document's
        // root when it is missing.
        error = path + ":" + std::to_string(shaderName ? shaderName->line : root.line) +
                ": needs \"shader\": the name of a shader";
        return nullptr;
    }
    std::string shaderError;
    auto shader = Shader::Find(shaderName->string, &shaderError);
    if (!shader) {
        error = path + ":" + std::to_string(shaderName->line) + ": shader '" + shaderName->string +
                "' not found (" + shaderError + ")";
        return nullptr;
    }
    auto material = std::make_shared<Material>(shader);
    material->name = path;
    for (const ContentMember& m : root.members) {
        if (m.key == "shader") continue;
        if (m.key == "queue") {
            static const std::pair<const char*, RenderQueue> kQueues[] = {
                {"background", RenderQueue::Background},
                {"opaque", RenderQueue::Opaque},
                {"transparent", RenderQueue::Transparent},
                {"overlay", RenderQueue::Overlay}};
            // Stays false for a non-string value as well as an unknown word, so both get the same
            // error.
            bool found = false;
            for (auto& [name, queue] : kQueues)
                if (m.value.isString() && m.value.string == name) {
                    material->queue_ = queue;
                    found = true;
                }
            if (!found) ctx.Error(m.value, "queue must be background, opaque, transparent or overlay");
            continue;
        }
        if (m.key != "values" || !m.value.isObject()) {
            ctx.Error(m.value, "unknown field '" + m.key + "' (shader, queue, values)");
            continue;
        }
        for (const ContentMember& value : m.value.members) {
            // The declared type picks how the authored value is read below, so content never
            // states types itself.
            const ShaderProperty* p = shader->FindProperty(Shader::PropertyToID(value.key));
            if (!p) {
                ctx.Error(value.value, "shader '" + shader->name() + "' has no value '" + value.key + "'");
                continue;
            }
            switch (p->type) {
                case ShaderValueType::Float: {
                    float f = 0.0f;
                    ReadValue(value.value, f, ctx);
                    material->SetFloat(p->id, f);
                    break;
                }
                case ShaderValueType::Int: {
                    int i = 0;
                    ReadValue(value.value, i, ctx);
                    material->SetInt(p->id, i);
                    break;
                }
                case ShaderValueType::Color:
                case ShaderValueType::Vector: {
                    glm::vec4 v = p->defaultValue;
                    ReadValue(value.value, v, ctx);
                    if (p->type == ShaderValueType::Color)
                        material->SetColor(p->id, v);
                    else
                        material->SetVector(p->id, v);
                    break;
                }
                case ShaderValueType::Texture: {
                    std::string texturePath, textureError;
                    ReadValue(value.value, texturePath, ctx);
                    auto texture = Resources::Load<Texture>(texturePath, &textureError);
                    // A texture that fails to load is still stored as null, but the error recorded
                    // here makes the whole load fail below.
                    if (!texture) ctx.Error(value.value, textureError);
                    material->SetTexture(p->id, texture);
                    break;
                }
            }
        }
    }
    // Any field error discards the partly filled material, so callers never receive one with
    // missing values.
    if (ctx.failed()) {
        error = ctx.message();
        return nullptr;
    }
    return material;
}

// The loader works with untyped pointers, so the typeid, the type FromContent makes and the cast
// below must all stay Material. A failed load casts to null.
void ReadValue(const ContentValue& v, std::shared_ptr<Material>& out, LoadContext& ctx) {
    auto loaded = LoadAssetErased(
        v, typeid(Material),
        [](const std::string& path, std::string& error) -> std::shared_ptr<const void> {
            return Material::FromContent(path, error);
        },
        ctx);
    // The cache hands out one shared material per path; renderers and code change it together.
    out = std::const_pointer_cast<Material>(std::static_pointer_cast<const Material>(loaded));
}

}  // namespace ng
