#pragma once
namespace gorsan {

// Who drives a created character.
enum class CONTROLLER { User = 0, AI = 1 };

}  // namespace gorsan
