/*
 * Feeds SdlGamepads from SDL virtual joysticks and checks the engine events that come out. A test
 * changes a button or axis, Poll drains SDL's queue through Translate and into Input, and Only
 * picks out the event type of interest. Held directions take a second path: Repeat produces
 * further presses from the pads' clock, without any SDL event. A pad has to be attached and polled
 * first, because its instance ID arrives with PadConnected.
 */
#include "platform/backend/sdl_gamepads.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/input/input.h"

namespace platform {
namespace {

// A controller plugged in and pulled out while the game runs, played by SDL's virtual joystick:
// no device is needed, and SDL announces it exactly as it does a real one.
class SdlGamepadsTest : public ::testing::Test {
 protected:
  // Input is static and outlives a fixture, so it is reset on both sides of a test; otherwise a
  // pad count or held button would carry over.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(pads.Start(&error)) << error;
    Input::Reset();
  }
  void TearDown() override { Input::Reset(); }

  // Every engine event SDL's queue turns into (also fed to the polled input, as the engine does).
  std::vector<InputEvent> Poll() {
    // SDL applies virtual button and axis values when its joysticks are updated, which polling
    // does, so a change becomes visible at the next Poll. The queue is emptied first, then the
    // events are fed to Input in their order of arrival.
    BackendEvents out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) pads.Translate(event, out);
    for (const InputEvent& e : out.input) Input::Feed(e);
    return out.input;
  }
  // Returns SDL's device index, or a negative value on failure. The index is what detaching takes;
  // events identify the pad by its instance ID instead. SDL rejects a description whose version is
  // not set, and the zeroed rest leaves the optional callbacks unset.
  static int AttachController() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test Pad";
    return SDL_JoystickAttachVirtualEx(&desc);
  }
  // Keeps the events holding an E, in their original order; get_if gives null for the other
  // alternatives.
  template <class E>
  static std::vector<E> Only(const std::vector<InputEvent>& events) {
    std::vector<E> found;
    for (const InputEvent& e : events) {
      if (const E* match = std::get_if<E>(&e)) found.push_back(*match);
    }
    return found;
  }

  SdlGamepads pads;
};

TEST_F(SdlGamepadsTest, APlugPressLeanAndUnplugArriveAsEngineInput) {
  const int device = AttachController();
  ASSERT_GE(device, 0) << SDL_GetError();
  const auto connected = Only<PadConnected>(Poll());
  ASSERT_EQ(connected.size(), 1u);
  EXPECT_EQ(connected[0].name, "Test Pad");
  EXPECT_EQ(pads.connectedCount(), 1);
  EXPECT_EQ(Input::gamepadCount(), 1);

  // SDL finds a joystick by instance ID only while it is open, so a non-null result also shows
  // that handling the connection opened the device.
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(connected[0].pad);
  ASSERT_NE(joystick, nullptr);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  auto presses = Only<PadButtonDown>(Poll());
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0].button, PadButton::A);
  EXPECT_EQ(presses[1].button, PadButton::DpadLeft);
  EXPECT_EQ(presses[0].pad, connected[0].pad);

  // The stick leaning right is one d-pad press until it comes back towards the middle.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  presses = Only<PadButtonDown>(Poll());
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].button, PadButton::DpadRight);
  // The axis value changes, so there is motion to translate, but the stick still leans right and
  // must not count as pressed anew.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 29000);
  EXPECT_TRUE(Only<PadButtonDown>(Poll()).empty());
  // The Poll between the two values matters: without it SDL would see only the final 30000, the
  // return to the middle would be lost and no second press would come.
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
  Poll();
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_EQ(Only<PadButtonDown>(Poll()).size(), 1u);

  ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
  const auto gone = Only<PadDisconnected>(Poll());
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_EQ(gone[0].pad, connected[0].pad);
  EXPECT_EQ(pads.connectedCount(), 0);
  EXPECT_EQ(Input::gamepadCount(), 0);

  // Plugged in again, it is a pad again.
  const int again = AttachController();
  ASSERT_GE(again, 0);
  EXPECT_EQ(Only<PadConnected>(Poll()).size(), 1u);
  EXPECT_EQ(Input::gamepadCount(), 1);
  // Takes the pad away and drains its events, since SDL's devices and queue are shared by the
  // whole process.
  SDL_JoystickDetachVirtual(again);
  Poll();
}

// A held direction repeats like a held arrow key, the stick's lean as well; letting go stops it.
TEST_F(SdlGamepadsTest, AHeldDirectionRepeatsUntilItIsLetGo) {
  std::uint32_t now = 1000;
  // The clock reads now by reference, so assigning to it moves the pads' time without sleeping.
  pads.SetClock([&now] { return now; });
  const int device = AttachController();
  ASSERT_GE(device, 0) << SDL_GetError();
  const auto connected = Only<PadConnected>(Poll());
  ASSERT_EQ(connected.size(), 1u);
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(connected[0].pad);
  // Calls Repeat without polling SDL, so a press it returns can only be a repeat.
  auto repeatsAt = [&](std::uint32_t at) {
    now = at;
    BackendEvents out;
    pads.Repeat(out);
    return Only<PadButtonDown>(out.input);
  };

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  EXPECT_EQ(Only<PadButtonDown>(Poll()).size(), 2u);
  // Pins the boundary: one millisecond before the delay nothing comes, exactly at the delay one
  // repeat does.
  EXPECT_TRUE(repeatsAt(1000 + SdlGamepads::kRepeatDelayMs - 1).empty()) << "not before the delay";
  auto repeats = repeatsAt(1000 + SdlGamepads::kRepeatDelayMs);
  ASSERT_EQ(repeats.size(), 1u) << "A does not repeat";
  EXPECT_EQ(repeats[0].button, PadButton::DpadDown);
  // After the first repeat the shorter interval applies, counted from that repeat; 50 ms is still
  // too early.
  EXPECT_TRUE(repeatsAt(1000 + SdlGamepads::kRepeatDelayMs + 50).empty());
  EXPECT_EQ(repeatsAt(1000 + SdlGamepads::kRepeatDelayMs + SdlGamepads::kRepeatEveryMs).size(), 1u);
  // Intervals missed during a stall are dropped, not made up in a burst.
  EXPECT_EQ(repeatsAt(5000).size(), 1u) << "one repeat per poll after a stall";
  // A stays held here, so the silence at 9000 also confirms that only directions repeat.
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0);
  Poll();
  EXPECT_TRUE(repeatsAt(9000).empty());

  // Set before the lean so that the delay runs from 10000. SDL's Y axis is negative upwards, hence
  // DpadUp for -30000.
  now = 10000;
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -30000);
  EXPECT_EQ(Only<PadButtonDown>(Poll()).size(), 1u);
  repeats = repeatsAt(10000 + SdlGamepads::kRepeatDelayMs);
  ASSERT_EQ(repeats.size(), 1u);
  EXPECT_EQ(repeats[0].button, PadButton::DpadUp);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
  Poll();
  EXPECT_TRUE(repeatsAt(20000).empty());

  SDL_JoystickDetachVirtual(device);
  Poll();
}

}  // namespace
}  // namespace platform
