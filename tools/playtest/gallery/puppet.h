#pragma once

namespace stackwagon {

class Node;

/// Builds the nodes of `model` below `parent` with only what shows and none of the behaviour, so that a template can
/// be posed without the game around it. The copy's root is active and at its parent's origin.
Node& BuildPuppet(const Node& model, Node& parent);

}  // namespace stackwagon
