#pragma once

namespace zedu {

// Every type content or the store may name — the engine's components, the game's components
// and records, and the words scenarios use — registered in one place, module by module. The
// program, the tests, the benchmarks and the fuzz targets call it before anything is read;
// calling it again changes nothing.
void RegisterGameTypes();

}  // namespace zedu
