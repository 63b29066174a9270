#pragma once

class RoomDetailsPanel;

// A friendly room described by hand, for pictures and the pilot.
namespace SampleRoom {

// Opens the room-details popup over the current scene on a room of three players and a free
// seat.
RoomDetailsPanel& ShowDetails();

}  // namespace SampleRoom
