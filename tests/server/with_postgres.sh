#!/usr/bin/env bash
# Runs a command with a PostgreSQL of its own: a fresh cluster in a temporary folder,
# listening only on a unix socket there, stopped and removed when the command ends (or
# fails, or is interrupted). The command finds it in TRIPEAKS_TEST_POSTGRES.
#
#   tests/server/with_postgres.sh ctest --test-dir build/release -R server
#
# PostgreSQL refuses to run as root; as root the cluster belongs to the postgres user.
# Tests run it without fsync; PG_DURABLE=1 keeps PostgreSQL's defaults (for benchmarks).
set -euo pipefail
bin=${POSTGRES_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
if [[ ! -x "$bin/initdb" ]]; then
  echo "with_postgres.sh: no PostgreSQL server found (Debian: postgresql)" >&2
  exit 1
fi
dir=$(mktemp -d /tmp/tripeaks-pg-XXXXXX)
as=()
if [[ $(id -u) -eq 0 ]]; then
  chown postgres: "$dir"
  as=(runuser -u postgres --)
fi
fast="-c fsync=off"
[[ ${PG_DURABLE:-0} == 1 ]] && fast=""
stop() {
  "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT
"${as[@]}" "$bin/initdb" -D "$dir/data" -A trust -U postgres --no-sync >/dev/null
"${as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/log" -w \
  -o "-k $dir -c listen_addresses='' -c max_connections=300 $fast" start >/dev/null
export TRIPEAKS_TEST_POSTGRES="host=$dir user=postgres dbname=postgres"
status=0
"$@" || status=$?
exit $status
