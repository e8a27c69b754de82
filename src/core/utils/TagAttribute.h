// A marker that the level editor reads on a text field of a component: the field holds a tag
// and is edited with a tag picker. It carries no data and nothing reads it while the game
// runs, so it is an empty record (header only) whose presence next to a field is the marker.
#pragma once

struct TagAttribute {};
