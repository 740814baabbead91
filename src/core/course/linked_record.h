// Linked records of a user course tree: the record that opens when course
// node n is clicked lives inside the course's .PGNgx file, in the table
// n + "QP" ("12QP") with the fields "II", "FF", "MC", "MOV", "QIP", "ZZ",
// "SM", "BJ": one row per slot in use (slot 1 always), in slot order.
//
// Storing rewrites the whole course file through a temporary copy of itself
// (SafeFileWriter): the old rows are deleted and the new ones appended in one
// transaction, and the copy replaces the file only when complete, so a crash
// or a full disk leaves the previous record as it was.
//
// Reading goes through the record reader (record_file.h) with its checks: a
// table that cannot belong to a record is refused as a whole.
#pragma once

#include <string>
#include <vector>

#include "record/game_record.h"
#include "record/record_file.h"
#include "shell/table_store.h"

namespace pawnkin {

// The table of node n's linked record: "12QP" for node 12.
std::string linked_table(int node);

// The rows the record is stored as (slot 1 and every slot in use).
std::vector<Row> linked_record_rows(const GameRecord& r);

// Whether the course file holds a linked record table for node n.
bool has_linked_record(const std::string& coursePath, int node);

// Stores `r` as node n's linked record in the course file (the table is made
// when missing, its rows replaced otherwise). Refuses a record without nodes.
// On failure the file is untouched and `error` says why.
bool write_linked_record(const std::string& coursePath, int node, const GameRecord& r,
                         std::string* error = nullptr);

enum class LinkedRead { Read, Missing, Failed };

// Reads node n's linked record into `out`. Missing: the file has no table
// for the node (out is empty, NodeCount -3). Failed: the file cannot be
// opened or the table is damaged (out is empty; `detail` says why).
LinkedRead read_linked_record(const std::string& coursePath, int node, GameRecord& out,
                              const RecordReadOptions& o = {}, std::string* detail = nullptr);

}  // namespace pawnkin
