#!/usr/bin/env bash
# SQLite seeds for fuzz_pcgo: small record files of ours (512-byte pages), one
# whole and a few with the faults the reader must refuse. The text seeds in
# fuzz/seeds/fuzz_pcgo/ reach the reader's checks without SQLite's header.
# Usage: fuzz_pcgo.sh OUT_DIR
set -euo pipefail
out=$1
mk() {  # name, SQL
  rm -f "$out/$1"
  sqlite3 "$out/$1" "PRAGMA page_size=512; PRAGMA application_id=1349995374;
    CREATE TABLE TP (II INTEGER, MC TEXT, ZZ TEXT, SM TEXT, MOV TEXT, MOV2 TEXT, QIP TEXT, FF INTEGER, BJ TEXT); $2"
}
key="5111,4121,5821,4822,"
mk record.pcgo "INSERT INTO TP VALUES (1, '（开局）', '2,3,', '<p>开局</p>', '00', '1111', '$key', 1, '');
  INSERT INTO TP VALUES (2, '', '4,', '控制中心！', '5254', 'e4', '$key', 1, '<PDF>52⊙<PDE>');
  INSERT INTO TP VALUES (3, '（变化）', '', '', '4244', 'd4', '$key', 1, '');
  INSERT INTO TP VALUES (4, '', '', '', '5755', 'e5', '$key', 2, '');"
mk loop.pcgo "INSERT INTO TP VALUES (1, '', '2,', '', '00', '1111', '', 1, '');
  INSERT INTO TP VALUES (2, '', '3,', '', '5254', '', '', 1, '');
  INSERT INTO TP VALUES (3, '', '2,', '', '5755', '', '', 2, '');"
mk header.pcgo "INSERT INTO TP VALUES (-1, '', '', '', '2', '', '', 0, '');
  INSERT INTO TP VALUES (2, '', '', '', '5755', '', '', 1, '');
  INSERT INTO TP VALUES (1, '', '2,', '', '00', '1111', '', 0, '');"
