# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the benchmarks (bench).
#
# The table that scripts/bench prints, from the Google Benchmark figures and
# zol_program_bench's (TSV files: name, then wall-clock mean, median, slowest
# and processor time, in milliseconds, for a paired benchmark the program's
# median, the median ratio program / Qt alone, its lowest and highest, then
# the quickest single run) and the whole-process launcher's output
# (-v paint=FILE).
# -v machine=TEXT describes the machine. Ends with six lines for scripts:
#   startup_ms_10922, max_action_ms_10922, first_paint_ratio, peak_memory_ratio,
#   program_startup_ms_10922, program_max_action_ms_10922
# each followed by its spread: the quickest and slowest single start-up or
# action, and the lowest and highest ratio over the measured pairs. The
# program_ lines are zol_program_bench's, through the binding, in a process
# that links only what the program links.
BEGIN {
    FS = "\t"
    nactions = split("startup select_left select_right record withdraw evaluate explain_pairing explain_evaluated", action, " ")
    split("start-up select-L select-R Избрах Върни Оцени Обясни-1 Обясни-2", header, " ")
    # The exponent of n log n between 1000 and 10922.
    bound = log((10922 * log(10922)) / (1000 * log(1000))) / log(10922 / 1000)
}
$2 == "error" { print "benchmark failed: " $1 ": " $3 > "/dev/stderr"; failed = 1; next }
{
    split($1, part, "/")
    key = part[1] SUBSEP part[2] SUBSEP part[3]
    wall[key] = $3; slowest[key] = $4; cpu[key] = $5; quickest[key] = $10
    if ($7 > 0) {
        paired_program[part[2]] = $6; paired_ratio[part[2]] = $7
        paired_spread[part[2]] = sprintf("%.2f-%.2f", $8, $9)
    }
}
# Right-aligns text in width characters (UTF-8 letters count once).
function pad(text, width,    letters) {
    letters = text
    gsub(/[\200-\277]/, "", letters)
    while (length(letters) < width) { text = " " text; letters = " " letters }
    return text
}
function cell(v) { return v == "" ? "-" : sprintf("%.4f", v) }
function row(label, table, family, size,    line, i) {
    line = sprintf("%-17s", label)
    for (i = 1; i <= nactions; ++i)
        line = line pad(cell(table[family, action[i], size]), 11)
    print line
}
END {
    print ""
    print "Machine: " machine
    print "Milliseconds for one start-up or one action: median of the runs, wall clock;"
    print "slowest: the slowest single run."
    line = sprintf("%-17s", "size")
    for (i = 1; i <= nactions; ++i) line = line pad(header[i], 11)
    print line
    split("17 100 1000 10922", sizes, " ")
    for (s = 1; s <= 4; ++s) row(sizes[s], wall, "headless", sizes[s])
    row("10922 qt", wall, "qt", 10922)
    row("10922 Qt alone", wall, "qt_alone", 10922)
    row("10922 slowest", slowest, "headless", 10922)
    row("10922 qt slowest", slowest, "qt", 10922)
    row("17 program", wall, "program", 17)
    row("10922 program", wall, "program", 10922)
    row("10922 program max", slowest, "program", 10922)
    row("17 program nw", wall, "program_headless", 17)
    row("10922 program nw", wall, "program_headless", 10922)
    line = sprintf("%-17s", "exponent")
    for (i = 1; i <= nactions; ++i) {
        a = wall["headless", action[i], 1000]; b = wall["headless", action[i], 10922]
        if (a > 0 && b > 0)
            line = line pad(sprintf("%.2f", log(b / a) / log(10922 / 1000)), 11)
        else
            line = line pad("-", 11)
    }
    print line
    line = sprintf("%-17s", "exponent (cpu)")
    for (i = 1; i <= nactions; ++i) {
        a = cpu["headless", action[i], 1000]; b = cpu["headless", action[i], 10922]
        if (a >= 0.01 && b > 0)
            line = line pad(sprintf("%.2f", log(b / a) / log(10922 / 1000)), 11)
        else
            line = line pad("-", 11)
    }
    print line
    printf "exponent: e in time ~ n^e from 1000 to 10922 per side, fitted to the headless medians\n"
    printf "above (wall clock) and to the median processor time of the same actions (cpu, only\n"
    printf "where it is 10 us or more); n log n is %.2f. Actions under 1 us are at the clock's\n", bound
    printf "resolution and their exponents say little.\n"
    print "Обясни-1: during pairing; Обясни-2: after the evaluation."
    print "qt: through the Qt binding on the offscreen platform, layout and painting included."
    print "program: the same through the binding, in zol_program_bench, which links what the"
    print "program links and nothing else, on tests packed at build; nw: its runs without widgets."
    print "Qt alone: plain Qt widgets of the same place, font and rows, changed as the action"
    print "changes the program's widgets, with none of the program in between. Paired, each"
    print "iteration timing the program's action and then Qt alone's (medians, ratio spread):"
    for (i = 1; i <= nactions; ++i)
        if (action[i] in paired_ratio)
            printf "  %-10s program %.3f ms, Qt alone %.3f ms, program / Qt alone %.2f (%s)\n", header[i],
                paired_program[action[i]], wall["qt_alone", action[i], 10922], paired_ratio[action[i]],
                paired_spread[action[i]]

    # The program's start-up is the one with its window: through the binding.
    startup_key = "qt" SUBSEP "startup" SUBSEP 10922
    startup = wall[startup_key]
    max_action = 0
    for (k in wall) {
        split(k, part, SUBSEP)
        if (part[1] != "qt_alone" && part[1] !~ /^program/ && part[3] == 10922 && part[2] != "startup" &&
            part[2] != "package" && wall[k] > max_action) {
            max_action = wall[k]
            max_key = k
        }
    }
    while ((getline line < paint) > 0) {
        n = split(line, f, " ")
        if (f[1] == "median")
            printf "whole process, %-9s: first paint %6.1f ms, peak memory %6d KiB (medians)\n", f[2], f[4], f[6]
        else if (f[1] == "first_paint_ratio") first_paint_ratio = f[2] " spread " f[4] " pairs " f[6]
        else if (f[1] == "peak_memory_ratio") peak_memory_ratio = f[2] " spread " f[4] " pairs " f[6]
        else if (f[1] ~ /widgets/) printf "%-36s %s (spread %s)\n", f[1], f[2], f[4]
    }
    print "widgets: the main window's widgets shown by Qt alone; reference: one label."
    print ""
    printf "startup_ms_10922 %.3f spread %.3f-%.3f\n", startup, quickest[startup_key], slowest[startup_key]
    split(max_key, part, SUBSEP)
    printf "max_action_ms_10922 %.3f spread %.3f-%.3f action %s\n", max_action, quickest[max_key],
        slowest[max_key], part[2]
    print "first_paint_ratio " first_paint_ratio
    print "peak_memory_ratio " peak_memory_ratio
    program_key = "program" SUBSEP "startup" SUBSEP 10922
    if (program_key in wall) {
        printf "program_startup_ms_10922 %.3f spread %.3f-%.3f\n", wall[program_key], quickest[program_key],
            slowest[program_key]
        program_max = 0
        for (k in wall) {
            split(k, part, SUBSEP)
            if (part[1] == "program" && part[3] == 10922 && part[2] != "startup" && wall[k] > program_max) {
                program_max = wall[k]
                program_max_key = k
            }
        }
        split(program_max_key, part, SUBSEP)
        printf "program_max_action_ms_10922 %.3f spread %.3f-%.3f action %s\n", program_max,
            quickest[program_max_key], slowest[program_max_key], part[2]
    }
    if (failed) exit 1
}
