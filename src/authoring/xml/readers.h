// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: authoring (src/authoring): the teacher's test sources, checked and built into a package.
//
// The readers of the XML formats, rows of the room's table of readers
// (authoring/readers.h). Including this header puts them in the table when
// the program starts: a program that reads XML includes it where it reads.
#pragma once

#include "authoring/readers.h"

namespace authoring::xml {

// Adds the rows of a question bank's XML and of the interchange format's
// items to the table; true.
bool add_xml_readers();

inline const bool xml_readers_added = add_xml_readers();

} // namespace authoring::xml
