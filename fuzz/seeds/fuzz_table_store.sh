#!/usr/bin/env bash
# Seeds for fuzz_table_store: small data files of ours (512-byte pages) with
# the tables the program reads. Usage: fuzz_table_store.sh OUT_DIR
set -euo pipefail
out=$1
mk() {  # name, SQL
  rm -f "$out/$1"
  sqlite3 "$out/$1" "PRAGMA page_size=512; PRAGMA application_id=1349995374; $2"
}
key=$(for i in $(seq 0 31); do printf '%d%d%d%d,' $((i % 8 + 1)) $((i / 8 + 1)) $((i / 16 + 1)) $((i % 6 + 1)); done)
mk record.pcgo "CREATE TABLE TP (II INTEGER, MC TEXT, ZZ TEXT, SM TEXT, MOV TEXT, MOV2 TEXT, QIP TEXT, FF INTEGER, BJ TEXT);
  INSERT INTO TP VALUES (1, '（开局）', '2,3,', '', '', '', '$key', 1, '');
  INSERT INTO TP VALUES (2, '', '', '控制中心！', '5254', 'e4', '$key', 1, '52⊙');
  INSERT INTO TP (II, MC) VALUES (3, NULL);"
mk course.PGNgx "CREATE TABLE KCS (II INTEGER, MC TEXT, ZZ TEXT, SM TEXT);
  INSERT INTO KCS VALUES (1, '国际象棋教程', '2,', '');
  CREATE TABLE \"12QP\" (II INTEGER, FF INTEGER, MC TEXT, MOV TEXT, QIP TEXT, ZZ TEXT, SM TEXT, BJ TEXT);
  INSERT INTO \"12QP\" VALUES (1, 1, '', '', '$key', '', '', '');"
mk settings.pset "CREATE TABLE QP (II INTEGER, MC TEXT, \"SET\" INTEGER);
  INSERT INTO QP VALUES (1, 'bbig', 0); INSERT INTO QP VALUES (2, 'sda', -1);"
mk library.pcBJK "CREATE TABLE QP (II INTEGER, ZZ TEXT, MOV2 TEXT, FF INTEGER, LV INTEGER);
  INSERT INTO QP VALUES (1, '2,', '', 0, 0); INSERT INTO QP VALUES (2, '', 'e4', 1, 1);"
