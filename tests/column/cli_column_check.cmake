# zorvek-cli --column: the engine's column gives the engine's numbers through the command line too; the
# JSON object of a general column; readable lines in either language and decimal symbol; standard input;
# the equilibrium member's three forms; exit status 1 with the reason in the language chosen, 2 with one
# line naming the key or the file; and, with PICTURES, the diagram as PNG and SVG.
# Usage: cmake -DCLI=... -DWORK=<scratch folder> [-DPICTURES=ON] -P cli_column_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cli_helpers.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The start-up case as a column: the engine's NPT and NF to the last digit.
file(WRITE "${WORK}/simple.json" [[{"equilibrium": {"alpha": 2}, "feeds": [{"F": 100, "z": 0.46, "q": 0.5}],
  "xD": 0.85, "xB": 0.17, "R": 3}]])
run_cli(engine code --json)
string(JSON npt GET "${engine}" NPT)
string(JSON nf GET "${engine}" NF)
run_cli(json code --column "${WORK}/simple.json" --json)
expect("simple column exit" "${code}" "0")
string(JSON n GET "${json}" N)
expect("N is the engine's NPT" "${n}" "${npt}")
string(JSON position GET "${json}" NF 0)
expect("NF is the engine's" "${position}" "${nf}")
string(JSON kind GET "${json}" pinch kind)
expect("pinch kind" "${kind}" "feed")
string(JSON mode GET "${json}" mode)
expect("mode" "${mode}" "design")

# Two feeds and a liquid draw, from standard input.
file(WRITE "${WORK}/two.json" [[{"equilibrium": {"alpha": 2.5},
  "feeds": [{"F": 100, "z": 0.6, "q": 1}, {"F": 50, "z": 0.3, "q": 0.5}],
  "draws": [{"phase": "liquid", "F": 10, "x": 0.8}], "xD": 0.95, "xB": 0.05, "R": 2}]])
execute_process(COMMAND ${CLI} --column - --json INPUT_FILE "${WORK}/two.json" OUTPUT_VARIABLE json
                RESULT_VARIABLE code)
expect("standard input exit" "${code}" "0")
string(JSON sections LENGTH "${json}" sections)
expect("sections" "${sections}" "4")
string(JSON stages GET "${json}" feedStages 1)
expect("second feed's stage" "${stages}" "8")
string(JSON draw GET "${json}" drawStages 0)
expect("draw's stage" "${draw}" "2")
string(JSON x GET "${json}" draws 0 x)
expect("draw's composition" "${x}" "0.80000000000000004")
string(JSON steam TYPE "${json}" steam)
expect("no steam" "${steam}" "NULL")
string(JSON error GET "${json}" error)
expect("no error" "${error}" "")

# Readable lines in Spanish with the decimal comma.
run_cli(out code --column "${WORK}/two.json" --lang ESP --decimal ,)
expect_contains("Spanish lines" "${out}" "Pisos teóricos: N = 10,358 (11 pisos enteros)")
expect_contains("Spanish lines" "${out}" "Extracción 1: piso 2, líquido, F = 10, x = 0,8")

# The equilibrium member as a table and as a system of the component library.
file(WRITE "${WORK}/table.json" [=[{"equilibrium": {"table": [[0.1, 0.2], [0.3, 0.5], [0.6, 0.78], [0.8, 0.9]]},
  "feeds": [{"F": 100, "z": 0.4}], "xD": 0.85, "xB": 0.1, "RoverRmin": 1.5}]=])
run_cli(json code --column "${WORK}/table.json" --json)
expect("table exit" "${code}" "0")
file(WRITE "${WORK}/system.json" [[{"equilibrium": {"system": "methanol/water", "pressure": "1 atm"},
  "reboiler": "steam", "feeds": [{"F": 100, "z": 0.3}], "xD": 0.9, "xB": 0.02, "R": 1.5}]])
run_cli(json code --column "${WORK}/system.json" --json)
expect("system exit" "${code}" "0")
string(JSON steam GET "${json}" steam)
expect_contains("steam flow" "${steam}" ".")

# Refused: exit 1, one sentence in the language chosen.
file(WRITE "${WORK}/low.json" [[{"equilibrium": {"alpha": 2.5}, "feeds": [{"F": 100, "z": 0.5}],
  "xD": 0.95, "xB": 0.05, "R": 0.5}]])
run_cli(json code --column "${WORK}/low.json" --json --lang ESP)
expect("refused exit" "${code}" "1")
string(JSON ok GET "${json}" ok)
expect("refused ok" "${ok}" "OFF")
string(JSON error GET "${json}" error)
expect_contains("Spanish reason" "${error}" "no supera la mínima")
run_cli(out code --column "${WORK}/low.json")
expect("refused exit" "${code}" "1")
expect_contains("English reason" "${out}" "is not above the minimum")

# Usage and file errors: exit 2 and one line naming the key or the file.
file(WRITE "${WORK}/typo.json" [[{"equilibrium": {"alpha": 2.5}, "feeds": [{"F": 100, "z": "half"}]}]])
run_cli(out code --column "${WORK}/typo.json")
expect("mistyped member exit" "${code}" "2")
expect_contains("mistyped member" "${out}" "feeds[0].z: expected a number, found a string")
file(WRITE "${WORK}/broken.json" "{\"equilibrium\": {\"alpha\": 2.5},")
run_cli(out code --column "${WORK}/broken.json")
expect("malformed exit" "${code}" "2")
file(WRITE "${WORK}/nobody.json" [[{"equilibrium": {"system": "unobtainium/water"}, "feeds": []}]])
run_cli(out code --column "${WORK}/nobody.json")
expect("unknown component exit" "${code}" "2")
run_cli(out code --column "${WORK}/missing.json")
expect("missing file exit" "${code}" "2")
run_cli(out code --column "${WORK}/simple.json" --alpha 3)
expect("other option exit" "${code}" "2")
expect_contains("other option" "${out}" "--column takes only")

if(PICTURES)
  run_cli(out code --column "${WORK}/two.json" --png "${WORK}/two.png" --size 700x500 --svg "${WORK}/two.svg" --lang ESP)
  expect("pictures exit" "${code}" "0")
  file(READ "${WORK}/two.png" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  expect("PNG size" "${width}x${height}" "000002bcx000001f4")
  file(READ "${WORK}/two.svg" svg)
  # The top section's red, the bottom section's blue, the q-lines' green, and the Spanish legend.
  foreach(part "stroke=\"#c80000\"" "stroke=\"#6060f0\"" "stroke=\"#00a000\"" "Recta operativa del tramo 4"
               "Extracciones laterales")
    expect_contains("SVG" "${svg}" "${part}")
  endforeach()
  # A refused column is drawn as far as it got, with exit status 1.
  run_cli(out code --column "${WORK}/low.json" --png "${WORK}/low.png")
  expect("refused picture exit" "${code}" "1")
  if(NOT EXISTS "${WORK}/low.png")
    message(FATAL_ERROR "the refused column's picture was not written")
  endif()
endif()
