#pragma once

#include <memory>
#include <vector>

namespace kv {

class IModul;

// The features of the program, in the order they are installed.
std::vector<std::unique_ptr<IModul>> programModulleri();

} // namespace kv
