#!/usr/bin/env bash
# Installs what the game needs, builds it in Release and starts it: in a window where a display
# exists, otherwise as a headless tour that writes screenshots. Extra arguments go to the game.
# With RH_TOUR_GAME naming a game program (the installed package's, in its test) it only plays
# the headless tour with that program, from a copy of this file and of tests/scripts/.
set -euo pipefail
cd "$(dirname "$0")"

game=${RH_TOUR_GAME:-}
if [ -z "$game" ]; then
  ./tools/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --target rescue-hospital

  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/app/rescue-hospital "$@"
  fi
  game=../../build/app/rescue-hospital
fi

out=out/tour
rm -rf "$out"
mkdir -p "$out"
echo "No display found: playing the headless tour (tests/scripts/tour_first_visit.txt, tour.txt, then the house)."
echo "Screenshots go to $out/."
cd "$out"
extra=("$@")
mkdir -p docs  # the scripts that make the README's pictures write them to docs/
"$game" --headless --seed 5 --prefs-dir prefs --script ../../tests/scripts/tour_first_visit.txt "$@"
"$game" --headless --seed 5 --prefs-dir prefs --script ../../tests/scripts/tour.txt "$@"
# A returning player (past the house tutorial) in the house: the rooms, a search of five finds,
# the alarm; then the missions. Each part starts from fresh preferences.
play() {
  local prefs=$1 seed=$2 script=$3
  rm -rf prefs_part && mkdir -p prefs_part
  [ -n "$prefs" ] && cp "../../tests/scripts/$prefs" prefs_part/preferences.json
  "$game" --headless --seed "$seed" --prefs-dir prefs_part --script "../../tests/scripts/$script" "${extra[@]}"
}
play returning_player.json 3 house_tour.txt
play returning_player.json 5 house_rooms.txt
play returning_player.json 3 house_ambient.txt
play returning_player.json 3 house_room_sounds.txt
play returning_player.json 5 house_search.txt
play returning_player.json 3 house_alarm.txt
# The missions, loaded straight away (a player past the first mission, so with its home button):
# the cat up the tree, then the bike accident; then the city's playground fall, ice-cream spill
# and kitchen fire.
play past_first_mission.json 7 mission_countryside.txt
play "" 3 mission_accident.txt
play "" 2 mission_city_playground.txt
play "" 6 mission_city_icecream.txt
play "" 3 mission_city_kitchen.txt
# The desert: the stranded hiker, then the campfire put out with the hose.
play "" 3 mission_desert_hiker.txt
play "" 5 mission_desert_campfire.txt
# The helicopter's fire fighting over the city: the burning rooftop, then the tree in the park.
play "" 7 mission_heli_rooftop.txt
play "" 3 mission_heli_tree.txt
# The playground's bystander and bird tapped while the ambulance stands there.
play "" 2 mission_ambient.txt
# The jigsaw on the kitchen table: the hospital picture played piece by piece with drag-to, a
# wrong cell blinking, the half-done board, the finished picture, the next picture.
play returning_player.json 4 puzzle.txt
# Whack-a-mole from the dentist's chair: a whole game of germs and one toothbrush, the end panel
# with confetti, and back into the house.
play returning_player.json 3 whack_a_mole.txt
# The drawing board: a child's drawing with every pen and width, several fingers at once, dots and
# a spiral; the sponge and the way back (its finger paths are pixels of the 1280 x 720 screen).
play "" 3 drawing.txt
# The mini-games: the pharmacy's sorting game played to its end, twenty swipes of the lab's
# match-three, then both entered from their rooms in the house.
play "" 4 sort_the_things.txt
play "" 4 match3.txt
play returning_player.json 3 pharmacy_lab_entrances.txt
# Each mini-game's own small thing tapped: the teddy and the ball by the mouth, the jigsaw room's
# bird, the plant by the easel, the teddy by the jars, the lab's flask.
play "" 3 minigame_ambient.txt
# The parent side: the parent area, its pages, the gate over a link and the links opened; then
# the banner of the fifth home visit.
play returning_player.json 5 parent_area.txt
play banner_due.json 5 home_banner.txt
# The rating dialog with the one binding a publisher adds (bind-rate-us), on a second start.
play rating_due.json 5 rate_us.txt
# The promotion popup of the third home start, from the sample page installed as a finished
# download leaves it (English, then Swedish with its store link behind the gate). Played where
# the source tree's sample page is at hand.
play_promo() {
  local prefs=$1 script=$2 sample=../../tools/promo-server/sample
  [ -d "$sample" ] || return 0
  rm -rf prefs_part && mkdir -p prefs_part/CrossPromotionPopup
  cp "../../tests/scripts/$prefs" prefs_part/preferences.json
  cp -r "$sample" prefs_part/CrossPromotionPopup/Current
  printf 'sample-1' > prefs_part/CrossPromotionPopup/Current/etag
  "$game" --headless --seed 5 --prefs-dir prefs_part --script "../../tests/scripts/$script" "${extra[@]}"
}
play_promo promo_due.json home_promotion.txt
play_promo promo_due_sv.json home_promotion_link.txt
# The whole loop: home, house, two finds, the alarm, the bike accident, the celebration, back in
# the house and home again.
play returning_player.json 5 whole_loop.txt
echo "Tour done: $(ls "$PWD"/*.png "$PWD"/docs/*.png | wc -l) screenshots in $PWD"
