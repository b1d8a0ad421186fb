# A general column as a saved case through zorvek-cli: --column --save writes the case the window would
# save (a simple column byte for byte as --save writes the same fields), --case solves it exactly as
# --column solves the JSON, and keeps its configuration when saved again; an older case and a damaged
# configuration line open as the simple column (the latter saying so); what a case cannot hold is refused.
# Usage: cmake -DCLI=... -DWORK=<scratch folder> [-DPICTURES=ON] -P cli_columncase_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cli_helpers.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The simple column: the case of its fields, byte for byte, in either decimal symbol.
file(WRITE "${WORK}/simple.json" [[{"equilibrium": {"alpha": 2}, "feeds": [{"F": 100, "z": 0.46, "q": 0.5}],
  "xD": 0.85, "xB": 0.17, "R": 3}]])
foreach(decimal . ,)
  run_cli(out code --column "${WORK}/simple.json" --save "${WORK}/column.mct" --decimal ${decimal})
  expect("simple column saved" "${code}" "0")
  run_cli(out code --alpha 2 --q 0.5 --zf 0.46 --xd 0.85 --xb 0.17 --r 3 --save "${WORK}/fields.mct"
          --decimal ${decimal})
  file(READ "${WORK}/column.mct" column HEX)
  file(READ "${WORK}/fields.mct" fields HEX)
  expect("simple column's case (decimal ${decimal})" "${column}" "${fields}")
endforeach()

# Every kind of column: saved as a case and solved from it, the same JSON as from the column itself.
set(columns
    [[{"equilibrium": {"alpha": 2.5}, "feeds": [{"F": 100, "z": 0.6, "q": 1}, {"F": 50, "z": 0.3, "q": 0.5}],
      "draws": [{"phase": "liquid", "F": 10, "x": 0.8}], "xD": 0.95, "xB": 0.05, "R": 2}]]
    [[{"equilibrium": {"alpha": 2.5}, "reboiler": "steam", "feeds": [{"F": 100, "z": 0.4, "q": 1}],
      "xD": 0.9, "xB": 0.02, "R": 1.5}]]
    [[{"equilibrium": {"alpha": 2.5}, "condenser": "partial", "reboiler": "total",
      "feeds": [{"F": 100, "z": 0.5, "q": 1, "stage": 5}], "draws": [{"phase": "vapour", "F": 5, "stage": 3}],
      "stages": 10, "D": 45, "R": 2}]]
    [[{"equilibrium": {"alpha": 2.5}, "condenser": "none", "feeds": [{"F": 100, "z": 0.5, "q": 1}],
      "xD": 0.6, "xB": 0.05}]]
    [[{"equilibrium": {"alpha": 2.5}, "reboiler": "none", "feeds": [{"F": 100, "z": 0.5, "q": 0}],
      "xD": 0.9, "xB": 0.3}]]
    [=[{"equilibrium": {"table": [[0.1, 0.2], [0.3, 0.5], [0.6, 0.78], [0.8, 0.9]]},
      "feeds": [{"F": 100, "z": 0.4}, {"F": 20, "z": 0.7, "q": 0}], "xD": 0.85, "xB": 0.1, "R": 3}]=])
set(n 0)
foreach(json IN LISTS columns)
  math(EXPR n "${n} + 1")
  file(WRITE "${WORK}/c${n}.json" "${json}")
  run_cli(direct direct_code --column "${WORK}/c${n}.json" --json --save "${WORK}/c${n}.mct")
  run_cli(saved saved_code --case "${WORK}/c${n}.mct" --json)
  expect("column ${n}: exit" "${saved_code}" "${direct_code}")
  expect("column ${n}: the case solves as the column" "${saved}" "${direct}")
  # Saved again from the case, the file is the same.
  run_cli(out code --case "${WORK}/c${n}.mct" --save "${WORK}/c${n}again.mct")
  file(READ "${WORK}/c${n}.mct" first)
  file(READ "${WORK}/c${n}again.mct" again)
  expect("column ${n}: saved again" "${again}" "${first}")
  expect_contains("column ${n}: its line" "${first}" "\n<COLUMN={")
endforeach()
# Readable lines of the first in Spanish with the decimal comma.
run_cli(out code --case "${WORK}/c1.mct" --lang ESP --decimal ,)
expect("Spanish lines exit" "${code}" "0")
expect_contains("Spanish lines" "${out}" "Extracción 1: piso 2, líquido, F = 10, x = 0,8")
# A field given beside the case changes that field of the column (feed 1's composition).
run_cli(out code --case "${WORK}/c1.mct" --zf 0.99 --json)
expect("overridden field exit" "${code}" "1")
# The overall efficiency is the case's own, checked as the window checks it.
run_cli(out code --case "${WORK}/c1.mct" --e 1.5)
expect("efficiency above 1 exit" "${code}" "1")

# An older case (no line) and a damaged line: the simple column, the engine's output.
file(READ "${WORK}/c1.mct" general)
string(FIND "${general}" "<COLUMN=" at)
string(SUBSTRING "${general}" 0 ${at} older)
file(WRITE "${WORK}/older.mct" "${older}")
run_cli(engine code --case "${WORK}/older.mct" --json)
expect("older case exit" "${code}" "0")
expect_contains("older case is the engine's" "${engine}" "\"NPT\": ")
file(WRITE "${WORK}/damaged.mct" "${older}<COLUMN={\"feeds\":({\"F\":100,\"z\":\"x\"})}>\r\n")
execute_process(COMMAND ${CLI} --case "${WORK}/damaged.mct" --json OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE code)
expect("damaged line exit" "${code}" "0")
expect("damaged line: the engine's case" "${out}" "${engine}")
expect_contains("damaged line said" "${err}" "feeds[0].z")
expect_contains("damaged line said" "${err}" "simple column")

# What a case cannot hold, and options that do not apply to a general column.
file(WRITE "${WORK}/ratio.json" [[{"equilibrium": {"alpha": 2.5}, "feeds": [{"F": 100, "z": 0.5}],
  "xD": 0.95, "xB": 0.05, "RoverRmin": 1.5}]])
run_cli(out code --column "${WORK}/ratio.json" --save "${WORK}/ratio.mct")
expect("R over its minimum exit" "${code}" "2")
expect_contains("R over its minimum" "${out}" "cannot be saved as a case")
if(EXISTS "${WORK}/ratio.mct")
  message(FATAL_ERROR "a column a case cannot hold was saved")
endif()
run_cli(out code --case "${WORK}/c1.mct" --analysis)
expect("analysis of a general case exit" "${code}" "2")
expect_contains("analysis of a general case" "${out}" "does not apply to a general column")

# The summary, the worked solution and the printed pages of a general case (the Qt build).
if(PICTURES)
  run_cli(out code --case "${WORK}/c1.mct" --summary --lang ESP --decimal ,)
  expect("summary exit" "${code}" "0")
  expect_contains("summary" "${out}" "Alimentación 2: F = 50, z = 0,3, q = 0,5, piso óptimo")
  expect_contains("summary" "${out}" "Tramo 4: pisos 9-11")
  file(REMOVE_RECURSE "${WORK}/report")
  run_cli(out code --case "${WORK}/c1.mct" --report "${WORK}/report")
  expect("report exit" "${code}" "0")
  file(GLOB documents "${WORK}/report/restemp*.rex")
  file(GLOB images "${WORK}/report/mcth_temp*.jpg")
  list(LENGTH documents nd)
  list(LENGTH images ni)
  expect("report files" "${nd} ${ni}" "1 1")
  file(READ "${documents}" document)
  expect_contains("worked solution" "${document}" "Feed 2: &+IF&-I_2 = 50")
  expect_contains("worked solution" "${document}" "feed 2 enters")
  run_cli(out code --case "${WORK}/c1.mct" --pdf "${WORK}/c1.pdf")
  expect("PDF exit" "${code}" "0")
  run_cli(out code --case "${WORK}/c1.mct" --svg "${WORK}/c1.svg" --lang ESP)
  expect("SVG exit" "${code}" "0")
  file(READ "${WORK}/c1.svg" svg)
  expect_contains("SVG" "${svg}" "Recta operativa del tramo 4")
  file(READ "${WORK}/c1.pdf" head LIMIT 5)
  expect_contains("PDF" "${head}" "%PDF-")
endif()
