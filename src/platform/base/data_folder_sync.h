#pragma once
// The data folder is kept where the platform keeps it. On a desktop every write is on disk
// already and this does nothing; in a page the folder lives in memory, restored from the
// browser's own store at start-up, and this asks for it to be written back there (soon, once
// for many writes in a row: the page coalesces the requests).
namespace zedu {

void DataFolderWritten();

}  // namespace zedu
