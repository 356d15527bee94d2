#pragma once
// Text and number routines: the building blocks of every fixed-column record.
