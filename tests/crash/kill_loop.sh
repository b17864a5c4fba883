#!/bin/bash
# Kills the program at random points while it saves an item, shows the
# print list of unsaved values (preview), writes its print list in a batch
# run and converts the old user annex file, ends a page run that previewed
# unsaved values by SIGTERM, SIGINT or SIGHUP (a logout, Ctrl-C, a closed
# terminal), kills a preview while a batch run of the item runs beside it,
# then starts it once more and checks what is left:
#   - after a killed preview, the next page run left without saving or the
#     next batch run leaves the list of the input file and a PDF of that
#     list or none, never one of the unsaved values;
#   - a page run ended by a signal leaves the list of the input file and a
#     PDF of that list or none, and so does the next run of the item;
#   - a preview killed while a batch run wrote the list of the file beside
#     it: the next run leaves the list of the input file;
#   - the input file and the print list are always whole (byte for byte the
#     file a complete run writes), never damaged, emptied or missing;
#   - the folder of user annexes exists whole or not at all;
#   - the start after the kills leaves no temporary file or folder older
#     than the stale time (leftovers are aged by that time first, standing
#     for a start that comes later; younger ones belong to runs that may
#     still be writing and are left alone by design);
#   - twenty first starts at once convert the annex file once, completely;
#   - a page that saves other values ("speichern und beenden") while batch
#     runs of the item run beside it: the list beside the item is the one
#     of the saved file or stands with its mark, and the next run leaves
#     the list of the file without a mark.
# Each kill falls at a random point of a span that starts as long as a run
# of its kind was measured to take; a run that was done before its kill
# shortens the span of its kind by a quarter, a run killed lengthens it by
# a twentieth, so the span follows the machine's pace, slow or busy. Only a
# fault fails the loop: the number of kills is reported, not demanded.
#
# usage: tests/crash/kill_loop.sh [PROGRAM] (default build/check/stahl_ec3)
#        ROUNDS=N sets the rounds per kind (default 20).
set -u

here=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$here/build/check/stahl_ec3}
rounds=${ROUNDS:-20}
stale=${STALE_SECONDS:-300}                 # the program's stale time
[ -x "$bin" ] || { echo "no program: $bin" >&2; exit 2; }
bin=$(realpath "$bin")                      # the runs start in the item's folder
prl2pdf=$(dirname "$bin")/prl2pdf
[ -x "$prl2pdf" ] || { echo "no program: $prl2pdf" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kill_loop_XXXXXX")
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
export EXEC=$here/exec
export KWV_BACKEND=headless KWV_SCREEN=1280x1024
failures=0
fail() { echo "FEHLER: $*"; failures=$((failures + 1)); }

item=$work/item
mkdir -p "$item"
cp "$here/examples/K15_01.INP" "$here/examples/K15_01.TXT" "$item/"

# A toolbar click (save is the fifth button) and the end without saving.
click() { local x=$((959 - 10 + 45 * $1 + 21)); printf 'press left %d 27\nmove %d 27\nmove %d 27\nrelease left %d 27\n' $x $x $x $x; }
{
    for i in $(seq 30); do click 4; done
    click 6
    printf 'click 555 528\nclick 730 570\n'
} > "$work/saves.script"
# t_ep typed as 25 (the file holds 20), a preview, and the end without saving.
{
    printf 'click 164 115\nedit "25" enter\nedit "" esc\n'
    click 2
    click 6
    printf 'click 555 528\nclick 730 570\n'
} > "$work/preview.script"
{ click 6; printf 'click 555 528\nclick 730 570\n'; } > "$work/leave.script"
# t_ep typed as 25, a preview (a snapshot says it is done), then the page
# waits for input (pointer moves) until a signal ends it, or leaves without
# saving.
{
    printf 'click 164 115\nedit "25" enter\nedit "" esc\n'
    click 2
    printf 'snapshot %s\n' "$work/previewed.png"
    for i in $(seq 2000); do printf 'move %d 400\n' $((300 + i % 200)); done
    click 6
    printf 'click 555 528\nclick 730 570\n'
} > "$work/preview_wait.script"

run_batch() { (cd "$item" && env DRAM="${1:-}" "$bin" K15 15 1 0 -refresh >>"$work/out.log" 2>&1); }
run_saves() { (cd "$item" && env KWV_SCRIPT="$work/saves.script" "$bin" K15 15 1 0 >>"$work/out.log" 2>&1); }
run_preview() { (cd "$item" && env KWV_SCRIPT="$work/preview.script" "$bin" K15 15 1 0 >>"$work/out.log" 2>&1); }
run_leave() { (cd "$item" && env KWV_SCRIPT="$work/leave.script" "$bin" K15 15 1 0 >>"$work/out.log" 2>&1); }
run_wait() { (cd "$item" && env KWV_SCRIPT="$work/preview_wait.script" "$bin" K15 15 1 0 >>"$work/out.log" 2>&1); }

# The PDF beside the item is absent or the one of its list (the dates of
# two renders aside).
undated() { LC_ALL=C sed -E 's/\/(CreationDate|ModDate) \([^)]*\)//g' "$1"; }
pdf_of_list() {
    [ -e "$item/K15_01.pdf" ] || return 0
    "$prl2pdf" "$item/K15_01.PRL" "$work/check.pdf" >/dev/null 2>&1 || return 1
    cmp -s <(undated "$item/K15_01.pdf") <(undated "$work/check.pdf")
}

# An old annex file of 250 entries: long enough to be killed halfway.
old=$work/NADs-EC2.DEF
{
    echo "Kopfzeile"
    for i in $(seq 250); do
        printf '#NAD\n %d \xaeAnhang %d\xaf\n' $((i % 20)) $i
        printf ' EC3 Parameter\n 1\n EC3-1 Parameter\n 5 1.%02d 1.1 1.25 1 1 1.15 1 1\n' $((i % 100))
        printf ' 0.4 0.75 0 1 1 1\n 600 550 350 250 150 600 550 350 250 150\n EC3-8 Parameter\n 5 1.25 1 1 1 1.1 1.1\n'
    done
} > "$old"

# What complete runs write.
run_saves
cp "$item/K15_01.INP" "$work/saved.INP"
run_batch
cp "$item/K15_01.PRL" "$work/batch.PRL"
mkdir -p "$work/ref" && cp "$old" "$work/ref/"
run_batch "$work/ref"
ref_count=$(ls "$work/ref/NADS" | wc -l)
[ "$ref_count" -eq 250 ] || fail "die Umwandlung ohne Abbruch schreibt $ref_count statt 250 Anhänge"
cmp -s "$item/K15_01.INP" "$work/saved.INP" || fail "ein Stapellauf ändert die Eingabedatei"

# Milliseconds one run of each kind takes.
ms() { local t0=$(date +%s%N); "$@"; echo $((($(date +%s%N) - t0) / 1000000)); }
t_save=$(ms run_saves); t_batch=$(ms run_batch); t_prev=$(ms run_preview); t_wait=$(ms run_wait); t_race=$t_prev
[ -e "$item/K15_01.pdf" ] || fail "die Vorschau hinterlässt kein PDF"
pdf_of_list || fail "das PDF nach der Vorschau und dem Ende ohne Sichern ist nicht das der Druckliste"
cmp -s "$item/K15_01.PRL" "$work/batch.PRL" || fail "die Druckliste nach der Vorschau ist nicht die der Eingabedatei"
mkdir -p "$work/timing" && cp "$old" "$work/timing/"
t_conv=$(ms run_batch "$work/timing")
echo "Laufzeiten: 30 Sicherungen ${t_save} ms, Vorschau ${t_prev} ms, Vorschau mit Warten ${t_wait} ms, Stapellauf ${t_batch} ms, Stapellauf mit Umwandlung ${t_conv} ms"

annex_complete() {              # NADS of the folder: absent, or whole
    local d=$1/NADS
    [ -e "$d" ] || return 0
    diff -r -q "$work/ref/NADS" "$d" >/dev/null
}

# One run of a kind killed at a random point of its span (milliseconds, in
# the variable named by $1, adjusted as said above); the rest of the
# arguments start it.
kills=0 finished=0
kill_run() {
    local span_var=$1; shift
    "$@" &
    local pid=$!
    sleep "$(awk -v r=$RANDOM -v l="${!span_var}" 'BEGIN { printf "%.3f", r / 32768 * l / 1000 }')"
    if kill -KILL "$pid" 2>/dev/null; then
        kills=$((kills + 1))
        printf -v "$span_var" '%d' $(( ${!span_var} * 21 / 20 + 1 ))
    else
        finished=$((finished + 1))
        printf -v "$span_var" '%d' $(( ${!span_var} * 3 / 4 + 1 ))
    fi
    wait "$pid" 2>/dev/null
}
# the real program is the subshell's child (exec); kill that one
save_once() { cd "$item" && exec env KWV_SCRIPT="$work/saves.script" "$bin" K15 15 1 0 >>"$work/out.log" 2>&1; }
preview_once() { cd "$item" && exec env KWV_SCRIPT="$work/preview.script" "$bin" K15 15 1 0 >>"$work/out.log" 2>&1; }
batch_once() { cd "$item" && exec "$bin" K15 15 1 0 -refresh >>"$work/out.log" 2>&1; }
convert_once() { cd "$item" && exec env DRAM="$1" "$bin" K15 15 1 0 -refresh >>"$work/out.log" 2>&1; }
wait_once() { cd "$item" && exec env KWV_SCRIPT="$work/preview_wait.script" "$bin" K15 15 1 0 >>"$work/out.log" 2>&1; }

# A page run that previews and waits, ended by the signal $2 once its
# preview is written, at a random point of the next half second; every
# third run at a random point of its whole span named by $1 instead
# (adjusted as the kills' spans are), which may fall before the page is
# up. A run ends by "beenden ohne zu speichern" (exit 0 or 1); one that the
# signal met before the page was up dies of it, which is counted, not
# failed: what it left is checked as after any other.
signals=0 early=0
signal_run() {
    local span_var=$1 sig=$2 anywhere=$3
    rm -f "$work/previewed.png"
    wait_once &
    local pid=$!
    if [ "$anywhere" -eq 1 ]; then
        sleep "$(awk -v r=$RANDOM -v l="${!span_var}" 'BEGIN { printf "%.3f", r / 32768 * l / 1000 }')"
    else
        while [ ! -e "$work/previewed.png" ] && kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
        sleep "$(awk -v r=$RANDOM 'BEGIN { printf "%.3f", r / 32768 * 0.5 }')"
    fi
    if kill -"$sig" "$pid" 2>/dev/null; then
        signals=$((signals + 1))
        [ "$anywhere" -eq 1 ] && printf -v "$span_var" '%d' $(( ${!span_var} * 21 / 20 + 1 ))
    else
        [ "$anywhere" -eq 1 ] && printf -v "$span_var" '%d' $(( ${!span_var} * 3 / 4 + 1 ))
    fi
    wait "$pid"
    [ $? -le 1 ] || early=$((early + 1))
}

# What beside the item must be the file's: its list, a PDF of that list or
# none, no mark, the input file as saved.
file_state() {
    cmp -s "$item/K15_01.PRL" "$work/batch.PRL" || fail "$1: Druckliste nicht die der Eingabedatei"
    pdf_of_list || fail "$1: PDF nicht das der Druckliste"
    [ ! -e "$item/K15_01.PRL.offen" ] || fail "$1: die Markierung steht noch"
    cmp -s "$item/K15_01.INP" "$work/saved.INP" || fail "$1: Eingabedatei verändert"
}

for r in $(seq "$rounds"); do
    # saving
    kill_run t_save save_once
    cmp -s "$item/K15_01.INP" "$work/saved.INP" || fail "Runde $r: Eingabedatei nach Abbruch beim Sichern beschädigt"
    cmp -s "$item/K15_01.PRL" "$work/batch.PRL" || fail "Runde $r: Druckliste nach Abbruch beim Sichern beschädigt"

    # a preview of unsaved values, then the next run of the item: a page
    # run left without saving, or a batch run
    kill_run t_prev preview_once
    if [ $((r % 2)) -eq 0 ]; then next=run_leave; else next=run_batch; fi
    $next
    cmp -s "$item/K15_01.PRL" "$work/batch.PRL" || fail "Runde $r: Druckliste nach Abbruch der Vorschau und $next nicht die der Eingabedatei"
    pdf_of_list || fail "Runde $r: PDF nach Abbruch der Vorschau und $next nicht das der Druckliste"
    cmp -s "$item/K15_01.INP" "$work/saved.INP" || fail "Runde $r: Eingabedatei nach Abbruch der Vorschau verändert"

    # batch run
    kill_run t_batch batch_once
    cmp -s "$item/K15_01.PRL" "$work/batch.PRL" || fail "Runde $r: Druckliste nach Abbruch im Stapellauf beschädigt"
    cmp -s "$item/K15_01.INP" "$work/saved.INP" || fail "Runde $r: Eingabedatei nach Abbruch im Stapellauf beschädigt"

    # the first start with the old annex file
    dram=$work/dram$r
    mkdir -p "$dram" && cp "$old" "$dram/"
    kill_run t_conv convert_once "$dram"
    annex_complete "$dram" || fail "Runde $r: Ordner NADS unvollständig nach Abbruch der Umwandlung"
    cmp -s "$dram/NADs-EC2.DEF" "$old" || fail "Runde $r: alte Anhangsdatei verändert"

    # a preview of unsaved values ended by a signal, then the next run
    sigs=(TERM INT HUP)
    sig=${sigs[$((r % 3))]}
    signal_run t_wait "$sig" $((r % 3 == 0))
    file_state "Runde $r: nach SIG$sig"
    if [ $((r % 2)) -eq 0 ]; then next=run_leave; else next=run_batch; fi
    $next
    file_state "Runde $r: nach SIG$sig und $next"

    # a preview killed while a batch run of the item writes beside it
    batch_once &
    bpid=$!
    kill_run t_race preview_once
    wait "$bpid"
    $next
    file_state "Runde $r: nach Vorschau und Stapellauf zugleich, Abbruch und $next"
done
half=$(ls -d "$work"/dram*/NADS.~tmp* 2>/dev/null | wc -l)
temps=$(ls "$item" | grep -c '~tmp')
echo "Abbrüche: $kills während des Laufs, $finished Läufe waren schon fertig (Spannen zuletzt ${t_save}, ${t_prev}, ${t_batch}, ${t_conv} ms)"
echo "Signale: $signals an Läufe mit Vorschau, $early davon ohne \"beenden ohne zu speichern\" beendet (Spanne zuletzt ${t_wait} ms)"
echo "nach den Abbrüchen: $temps temporäre Dateien beim Posten, $half halbe Anhangsordner"

# The next start, later than the stale time: every leftover is aged.
find "$work" -name '*.~tmp*' -exec touch -d "-$((stale + 60)) seconds" {} +
run_saves
run_batch
for dram in "$work"/dram*; do
    run_batch "$dram"
    [ -d "$dram/NADS" ] || fail "$dram: der nächste Start wandelt nicht um"
    annex_complete "$dram" || fail "$dram: Ordner NADS nach dem nächsten Start unvollständig"
done
left=$(find "$work" -name '*.~tmp*' | wc -l)
[ "$left" -eq 0 ] || { fail "$left temporäre Dateien oder Ordner nach dem nächsten Start"; find "$work" -name '*.~tmp*'; }
cmp -s "$item/K15_01.INP" "$work/saved.INP" || fail "Eingabedatei nach dem nächsten Start nicht die gesicherte"
cmp -s "$item/K15_01.PRL" "$work/batch.PRL" || fail "Druckliste nach dem nächsten Start nicht die vollständige"

# Twenty first starts at once share one user folder.
together=$work/together
mkdir -p "$together" && cp "$old" "$together/"
for i in $(seq 20); do run_batch "$together" & done
wait
annex_complete "$together" && [ -d "$together/NADS" ] || fail "gleichzeitige erste Starts: NADS fehlt oder ist unvollständig"
n=$(ls -d "$together"/NADS.~tmp* 2>/dev/null | wc -l)
[ "$n" -eq 0 ] || fail "gleichzeitige erste Starts: $n temporäre Ordner bleiben"

# A page saves t_ep 25 and 20 in turn while batch runs of the item run
# beside it; the lists of both inputs are those complete runs write.
overlap=$work/overlap
mkdir -p "$overlap"
cp "$here/examples/K15_01.INP" "$here/examples/K15_01.TXT" "$overlap/"
for v in 25 20; do
    { printf 'click 164 115\nedit "%s" enter\nedit "" esc\n' $v; click 6; printf 'click 730 570\n'; } > "$work/save$v.script"
done
save_as() { (cd "$overlap" && env KWV_SCRIPT="$work/save$1.script" "$bin" K15 15 1 0 >>"$work/out.log" 2>&1); }
batch_here() { (cd "$overlap" && "$bin" K15 15 1 0 -refresh >>"$work/out.log" 2>&1); }
leave_here() { (cd "$overlap" && env KWV_SCRIPT="$work/leave.script" "$bin" K15 15 1 0 >>"$work/out.log" 2>&1); }
for v in 25 20; do
    save_as $v
    cp "$overlap/K15_01.INP" "$work/in$v.INP"
    batch_here
    cp "$overlap/K15_01.PRL" "$work/list$v.PRL"
done
list_of_file() {                # the list of the input on disk, or nothing
    for v in 25 20; do
        cmp -s "$overlap/K15_01.INP" "$work/in$v.INP" && { cmp -s "$overlap/K15_01.PRL" "$work/list$v.PRL"; return; }
    done
    return 1
}
overlaps=0
for r in $(seq "$rounds"); do
    v=$((r % 2 == 0 ? 20 : 25))
    for b in 1 2 3; do batch_here & done
    save_as $v
    wait
    overlaps=$((overlaps + 1))
    [ -e "$overlap/K15_01.PRL.offen" ] || list_of_file \
        || fail "Runde $r: Sichern neben Stapelläufen: Druckliste nicht die der Eingabedatei und ohne Markierung"
    leave_here
    list_of_file || fail "Runde $r: Sichern neben Stapelläufen und Ende ohne Sichern: Druckliste nicht die der Eingabedatei"
    [ ! -e "$overlap/K15_01.PRL.offen" ] || fail "Runde $r: Sichern neben Stapelläufen: die Markierung steht noch"
done
echo "Sichern neben Stapelläufen: $overlaps Runden"

[ "$kills" -gt 0 ] || echo "Hinweis: kein Lauf wurde abgebrochen, alle waren vor ihrem Abbruch fertig"
echo "$((kills)) Abbrüche, $failures Fehler"
[ "$failures" -eq 0 ]
