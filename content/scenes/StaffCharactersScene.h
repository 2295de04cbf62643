#pragma once

namespace content {

// "StaffCharacters": the house's fourteen people side by side, the twelve staff dressed for
// their rooms as the room records say ("Staff_<room id>"), the two drivers in their uniforms.
// A development scene and the source of the characters' contact sheet.
void RegisterStaffCharactersScene();

}  // namespace content
