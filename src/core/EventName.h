#pragma once
// Event-center events (no arguments) by which the screens show and hide the touch controls.
namespace ng::EventName {

inline constexpr char ShowJoystick[] = "显示摇杆";
inline constexpr char HideJoystick[] = "隐藏摇杆";
inline constexpr char ShowDropButton[] = "显示放下按钮";
inline constexpr char HideDropButton[] = "隐藏放下按钮";
inline constexpr char ShowUseButton[] = "显示使用按钮";
inline constexpr char HideUseButton[] = "隐藏使用按钮";

}  // namespace ng::EventName
