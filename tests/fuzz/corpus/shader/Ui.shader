// The interface overlay: window-pixel triangles, plain, textured, or text coverage (R8 images).
#property _MainTex texture white
#property _Coverage int 0
#blend alpha
#zwrite off
#ztest always
#cull off

#vertex
layout(location = 0) in vec2 a_Position;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform vec2 _ScreenSize;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    vec2 ndc = a_Position / _ScreenSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}

#fragment
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform int _Coverage;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 t = texture(_MainTex, v_UV);
    if (_Coverage != 0) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = t * v_Color;
}
