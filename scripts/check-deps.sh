#!/usr/bin/env bash
# Checks, after CMake has configured the build folder given as $1, that every Debian package owning a CMake
# package configuration or a program (a NAME_PROGRAM cache entry) the build found is named in install-deps.sh
# or is a hard dependency of one that is.
# A development machine may hold packages a fresh one lacks; this catches a build that only works there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: check-deps.sh BUILD_DIR}"
cache="$build/CMakeCache.txt"
[ -f "$cache" ] || { echo "check-deps: no $cache" >&2; exit 2; }

owners=()
# Adds the Debian package owning the file $1 (or the file a link $1 leads to) to owners.
add_owner() {
  local owner
  owner="$(dpkg -S "$1" 2>/dev/null || dpkg -S "$(readlink -f "$1")" 2>/dev/null || true)"
  owner="${owner%%: *}"
  owner="${owner%%,*}"
  if [ -z "$owner" ]; then
    echo "check-deps: no Debian package owns $1" >&2
    exit 1
  fi
  owners+=("${owner%%:*}")
}

# The package configurations: each NAME_DIR entry whose folder holds NAMEConfig.cmake or name-config.cmake.
# Entries outside the system (our own folders) are skipped.
while IFS='=' read -r key dir; do
  name="${key%%_DIR:*}"
  lower="$(echo "$name" | tr '[:upper:]' '[:lower:]')"
  config=""
  for candidate in "$dir/${name}Config.cmake" "$dir/${lower}-config.cmake"; do
    [ -f "$candidate" ] && { config="$candidate"; break; }
  done
  [ -n "$config" ] || continue
  case "$config" in "$root"/*|"$build"/*) continue ;; esac
  add_owner "$config"
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=/' "$cache")

# The programs the build runs (the test of the install runs the freedesktop validators).
while IFS='=' read -r _ program; do
  add_owner "$program"
done < <(grep -E '^[A-Za-z0-9_]+_PROGRAM:FILEPATH=/' "$cache")

named="$("$root/scripts/install-deps.sh" --list)"

# Everything the named packages pull in through Depends and Pre-Depends, over the installed packages: for a
# choice "a | b" the first alternative that is installed counts; a virtual name counts its installed providers.
covered="$(dpkg-query -W -f='${Package}\t${Status}\t${Depends}, ${Pre-Depends}\t${Provides}\n' | awk -F'\t' -v named="$named" '
  function bare(s) { sub(/^[ \t]+/, "", s); sub(/[ \t(].*$/, "", s); sub(/:.*$/, "", s); return s }
  $2 ~ /install ok installed/ {
    installed[$1] = 1; deps[$1] = $3
    n = split($4, prov, ",")
    for (i = 1; i <= n; i++) { p = bare(prov[i]); if (p != "") providers[p] = providers[p] " " $1 }
  }
  END {
    n = split(named, queue, /[ \n]+/); head = 1
    for (i = 1; i <= n; i++) if (queue[i] != "") seen[queue[i]] = 1
    while (head <= n) {
      pkg = queue[head++]
      if (pkg == "" || !(pkg in deps)) continue
      groups = split(deps[pkg], group, ",")
      for (g = 1; g <= groups; g++) {
        alts = split(group[g], alt, "|")
        for (a = 1; a <= alts; a++) {
          name = bare(alt[a]); hit = ""
          if (name in installed) hit = name
          else if (name in providers) { split(providers[name], pp, " "); hit = pp[2] }
          if (hit != "") { if (!(hit in seen)) { seen[hit] = 1; queue[++n] = hit }; break }
        }
      }
    }
    for (p in seen) print p
  }')"

missing=()
for owner in $(printf '%s\n' "${owners[@]}" | sort -u); do
  grep -qxF "$owner" <<<"$covered" || missing+=("$owner")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "check-deps: the build uses CMake packages from Debian packages that scripts/install-deps.sh does not name" >&2
  echo "check-deps: (nor pull in as a hard dependency): ${missing[*]}" >&2
  exit 1
fi
echo "check-deps: all ${#owners[@]} CMake package configurations and programs come from packages install-deps.sh installs"
