#pragma once
// A shader plus named values: floats, integers, colours, vectors and textures. Values are set by
// name or by id (Shader::PropertyToID) from code, or authored in content/materials/*.json:
//   { "shader": "Lit", "values": { "_Color": "#c08040", "_MainTex": "textures/Tiles.json" } }
// Authored values must be declared by the shader (#property); code may set any value, so that a
// pass can feed uniforms its shader declares without defaults.
//
// Materials are shared: every renderer that lists one sees its changes. Copy one to get a
// private instance.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentRead.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace ng {

class Material {
  public:
    explicit Material(std::shared_ptr<const Shader> shader);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    // The shader found by name; null when there is none (the reason goes to `error` when given).
    static std::shared_ptr<Material> Create(std::string_view shaderName, std::string* error = nullptr);
    static std::shared_ptr<Material> FromContent(const std::string& path, std::string& error);

    const std::shared_ptr<const Shader>& shader() const { return shader_; }
    std::string name;

    // The shader's queue unless overridden.
    RenderQueue renderQueue() const { return queue_; }
    void SetRenderQueue(RenderQueue queue) { queue_ = queue; }

    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    void SetVector(std::string_view name, const glm::vec4& value) {
        SetVector(Shader::PropertyToID(name), value);
    }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    void SetFloat(int id, float value);
    void SetInt(int id, int value);
    void SetColor(int id, const Color& value);
    void SetVector(int id, const glm::vec4& value);
    void SetTexture(int id, std::shared_ptr<const Texture> texture);

    // The value set, else the shader's default, else zero.
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return Number(id).x; }
    int GetInt(int id) const { return int(Number(id).x); }
    Color GetColor(int id) const { return Number(id); }
    glm::vec4 GetVector(int id) const { return Number(id); }
    std::shared_ptr<const Texture> GetTexture(int id) const;
    bool HasProperty(std::string_view name) const;

    struct Value {
        int id = -1;
        ShaderValueType type = ShaderValueType::Float;
        glm::vec4 number{0.0f};
        std::shared_ptr<const Texture> texture;
    };
    const std::vector<Value>& values() const { return values_; }
    const Value* FindValue(int id) const;

    // Distinct for every material ever made: renderers key their caches and sort order on it.
    std::uint64_t serial() const { return serial_; }

  private:
    Value& Slot(int id, ShaderValueType type);
    glm::vec4 Number(int id) const;

    std::shared_ptr<const Shader> shader_;
    RenderQueue queue_ = RenderQueue::Opaque;
    std::vector<Value> values_;
    std::uint64_t serial_;
};

// Authored material fields hold shared, changeable materials.
void ReadValue(const ContentValue& v, std::shared_ptr<Material>& out, LoadContext& ctx);

}  // namespace ng
