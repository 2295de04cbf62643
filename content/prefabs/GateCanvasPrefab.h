#pragma once
// The resource "GateCanvas": a full-screen canvas with the self-contained parental gate.

namespace content {

void RegisterGateCanvas();

}  // namespace content
