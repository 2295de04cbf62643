#!/usr/bin/env bash
# The Debian package of a build: CPack makes it, it is unpacked into a temporary root, its files
# and fields are checked, its desktop entry and metainfo validated, and the whole headless tour of
# run.sh is played with the unpacked program, which finds its data and plug-in in the unpacked
# root only (a copy of run.sh and tests/scripts/ in the temporary folder drives it; the source
# tree is only read to make those copies and to list data/). A last run without --prefs-dir keeps
# its preferences and log in the per-user folder and writes nothing into the installed tree.
#   package_test.sh BUILD_DIR SOURCE_DIR [CPACK]
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
cpack=${3:-cpack}
here=$(cd "$(dirname "$0")" && pwd)
name=rescue-hospital
id=com.quillmoss.RescueHospital
tmp=$(mktemp -d /tmp/rh-package.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
start=$SECONDS

"$cpack" --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$tmp"/package/*.deb)
echo "package $(basename "$deb"): $(du -k "$deb" | cut -f1) KB, made in $((SECONDS - start)) s"

# The package's fields: dependencies found from the shared libraries, the version --version prints.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$name" ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
version=$(field Version)
depends=$(field Depends)
echo "Version: $version"
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 'libbox2d[0-9]+' 'libfmt[0-9]+' \
           'libavcodec[0-9]+' 'libavformat[0-9]+' 'libswscale[0-9]+' 'libstdc\+\+6' libc6; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib"
done
[ -n "$(field Description | head -1)" ] || fail "no description"
[ "$(field Description | wc -l)" -gt 3 ] || fail "the description has no long text"

dpkg-deb -x "$deb" "$tmp/root"
root=$tmp/root
for f in usr/bin/$name usr/lib/$name/librh_movie.so usr/share/doc/$name/copyright \
         usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$root/$f" ] || fail "the package has no $f"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon ${size}x$size: $(file "$icon")"
done
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$root/usr/share/doc/$name/copyright" || fail "the copyright file is not in Debian's format"
# Every shipped data file, as it is in data/.
(cd "$source/data" && find . -type f | sort) >"$tmp/data.want"
(cd "$root/usr/share/$name" && find . -type f | sort) >"$tmp/data.have"
diff "$tmp/data.want" "$tmp/data.have" >/dev/null || { diff "$tmp/data.want" "$tmp/data.have" | head; fail "the installed data differs from data/"; }
cmp -s "$source/data/config/rooms.json" "$root/usr/share/$name/config/rooms.json" || fail "config/rooms.json differs"
# The program knows no path of the source tree's data.
if grep -qF "$source/data" "$root/usr/bin/$name"; then fail "the program names $source/data"; fi

"$here/validate.sh" "$root/usr/share/applications/$id.desktop" "$root/usr/share/metainfo/$id.metainfo.xml" || fail "the validators refused the desktop files"
# The installed tree as a whole: the metainfo with the desktop entry it launches.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli refused the installed tree"

game=$root/usr/bin/$name
[ "$("$game" --version)" = "$name $version" ] || fail "--version says '$("$game" --version)', the package $version"

# The headless tour, from copies far from the source tree, in a clean environment.
play=$tmp/play
mkdir -p "$play/tests" "$tmp/home"
cp "$source/run.sh" "$play/"
cp -r "$source/tests/scripts" "$play/tests/"
touch "$tmp/stamp"
sleep 1  # the installed tree's times stay older than anything the runs could write
clean_env=(env -i PATH=/usr/bin:/bin HOME="$tmp/home" LANG=C.UTF-8)
tour_start=$SECONDS
(cd "$play" && "${clean_env[@]}" RH_TOUR_GAME="$game" bash ./run.sh) >"$tmp/tour.log" 2>&1 || { tail -40 "$tmp/tour.log"; fail "the headless tour failed with the unpacked game"; }
echo "tour played in $((SECONDS - tour_start)) s: $(grep 'Tour done' "$tmp/tour.log")"
data_lines=$(grep -c '\[Resources\] Data from' "$tmp/tour.log" || true)
unpacked_lines=$(grep -cF "[Resources] Data from $root/usr/share/$name" "$tmp/tour.log" || true)
[ "$data_lines" -ge 10 ] && [ "$data_lines" = "$unpacked_lines" ] || { grep '\[Resources\]' "$tmp/tour.log" | sort | uniq -c; fail "not every run took its data from the unpacked root"; }
grep -qF "[MovieDecoder] Movie plug-in $root/usr/lib/$name/librh_movie.so" "$tmp/tour.log" || fail "the logo movie did not play through the unpacked plug-in"
if grep '\[MovieDecoder\] Movie plug-in' "$tmp/tour.log" | grep -vqF "$root/"; then fail "a movie plug-in outside the unpacked root was opened"; fi
if grep -q '(error)' "$tmp/tour.log"; then grep '(error)' "$tmp/tour.log" | head; fail "the tour logged errors"; fi
shots=$(find "$play/out/tour" -name '*.png' -size +10k | wc -l)
[ "$shots" -ge 40 ] || fail "only $shots screenshots from the tour"

# An installed game keeps its preferences and log in the per-user folder (SDL's preference
# path under $HOME/.local/share), never beside the program.
mkdir -p "$tmp/run"
(cd "$tmp/run" && "${clean_env[@]}" "$game" --headless --seed 5 --script "$play/tests/scripts/tour_first_visit.txt") >"$tmp/run.log" 2>&1 || { tail -20 "$tmp/run.log"; fail "a run without --prefs-dir failed"; }
user=$tmp/home/.local/share/Quillmoss/RescueHospital
grep -q 'tuth0f' "$user/preferences.json" || fail "no preferences of the first visit in $user"
grep -qF "[Resources] Data from $root/usr/share/$name" "$user/log.txt" || fail "no log in $user"
changed=$(find "$root" -newer "$tmp/stamp")
[ -z "$changed" ] || fail "the runs wrote into the installed tree: $changed"

echo "package test passed in $((SECONDS - start)) s"
