#!/usr/bin/env bash
# SQLite seeds for fuzz_gamedb: small game databases of ours (512-byte pages).
# Usage: fuzz_gamedb.sh OUT_DIR
set -euo pipefail
out=$1
rm -f "$out/games.pcbu"
sqlite3 "$out/games.pcbu" "PRAGMA page_size=512; PRAGMA application_id=1349995374;
  CREATE TABLE QP (II INTEGER, QP TEXT);
  INSERT INTO QP VALUES (2, '[Event \"B\"]

1. d4 d5 *');
  INSERT INTO QP VALUES (1, '[Event \"A\"]
[White \"W\"]

1. e4 e5 2. Nf3 *');
  INSERT INTO QP VALUES (-3, 'bad number');"
