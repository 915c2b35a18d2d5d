// Fog from the scene's depth and the world height. Nothing before `_FogNear`; past it the fog
// thickens by `_FogDensity` every `_FogDistance` units and is complete at `_FogFar`. It lies on the
// ground and thins with height over `_FogAltScale` units. The sky counts as `_FogThinning` units
// away, so the fog swallows the horizon and clears toward the zenith. Value noise in cells of
// `_NoiseScale` hundredths of a unit drifts through it and stirs it by `_NoiseStrength`. The
// colour's alpha is the most the fog covers.
#property _MainTex texture white
#property _CameraDepthTexture texture white
#property _FogDensity float 1
#property _FogDistance float 10
#property _FogColor color 1 1 1 1
#property _FogNear float 1
#property _FogFar float 100
#property _FogAltScale float 10
#property _FogThinning float 100
#property _NoiseScale float 100
#property _NoiseStrength float 0.05
#zwrite off
#ztest always
#cull off
#include "Common/Frame.glsl"

#vertex
#include "Common/FullScreenVertex.glsl"

#fragment
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform float _FogDensity;
uniform float _FogDistance;
uniform vec4 _FogColor;
uniform float _FogNear;
uniform float _FogFar;
uniform float _FogAltScale;
uniform float _FogThinning;
uniform float _NoiseScale;
uniform float _NoiseStrength;
layout(location = 0) out vec4 fragColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Smooth value noise in 0..1.
float Noise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}

void main() {
    vec4 color = texture(_MainTex, v_UV);
    float depth = texture(_CameraDepthTexture, v_UV).r;
    vec4 world = ng_InverseViewProjection * vec4(v_UV * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    vec3 position = world.xyz / world.w;
    vec3 eye = ng_CameraPosition.xyz;
    float viewDistance = length(position - eye);
    if (depth >= 1.0) {
        // The sky: at the thinning distance along the view ray.
        viewDistance = _FogThinning;
        position = eye + normalize(position - eye) * viewDistance;
    }

    float past = max(viewDistance - _FogNear, 0.0);
    float thickening = 1.0 - exp(-max(_FogDensity, 0.0) * past / max(_FogDistance, 0.001));
    float ramp = clamp(past / max(_FogFar - _FogNear, 0.001), 0.0, 1.0);
    float amount = max(thickening, ramp);
    amount *= exp(-max(position.y, 0.0) / max(_FogAltScale, 0.001));

    float time = ng_CameraPosition.w;
    vec3 drift = vec3(0.31, 0.05, 0.17) * time;
    float n = Noise(position / max(_NoiseScale * 0.01, 0.001) + drift);
    amount *= 1.0 + (n * 2.0 - 1.0) * _NoiseStrength;

    amount = clamp(amount, 0.0, 1.0) * _FogColor.a;
    fragColor = vec4(mix(color.rgb, _FogColor.rgb, amount), color.a);
}
