#pragma once

namespace stackwagon {

class Display;
class Engine;
class SystemApplication;

/// Feeds the pointer, ticks and draws in real time, until the window is closed or the process is asked to end.
void RunWindowLoop(Engine& engine, Display& display, const SystemApplication& application);

}  // namespace stackwagon
