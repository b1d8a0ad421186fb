# Runs zorvek-cli --batch (CLI=path) on JSON input files written into WORK and checks the output object,
# the plain lines, the refusals (exit 1, both languages) and the usage errors (exit 2, one line).
# Usage: cmake -DCLI=... -DWORK=<scratch folder> -P cli_batch_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cli_helpers.cmake)
file(MAKE_DIRECTORY "${WORK}")

function(write name text)
  file(WRITE "${WORK}/${name}" "${text}")
endfunction()

# Constant reflux with a boil-up rate: the members, a curve of at least 101 rows of four numbers from the
# charge, and the times beside it.
write(constant_r.json "{\"equilibrium\": {\"alpha\": 2.5}, \"charge\": 100, \"x0\": 0.5, \"mode\": \"constant-R\",
  \"stages\": 5, \"R\": 3, \"stop\": {\"xDavg\": 0.9}, \"boilup\": 25}")
run_cli(json code --batch "${WORK}/constant_r.json" --json)
expect("constant-R exit status" "${code}" "0")
string(JSON ok GET "${json}" ok)
expect("ok" "${ok}" "ON")
foreach(key W xW D xDavg Rstart Rfinal xDfirst xDlast boilupTotal time)
  string(JSON type TYPE "${json}" ${key})
  expect("${key} is a number" "${type}" "NUMBER")
endforeach()
string(JSON rows LENGTH "${json}" curve)
if(rows LESS 101)
  message(FATAL_ERROR "curve rows: ${rows}")
endif()
string(JSON row LENGTH "${json}" curve 0)
expect("a curve row" "${row}" "4")
string(JSON first GET "${json}" curve 0 0)
expect("the curve starts at the charge" "${first}" "0")
string(JSON x GET "${json}" curve 0 1)
expect("the still starts at x0" "${x}" "0.5")
string(JSON times LENGTH "${json}" times)
expect("a time per row" "${times}" "${rows}")
string(JSON R GET "${json}" Rfinal)
expect("constant reflux" "${R}" "3")

# The same run for a person, in Spanish with the decimal comma.
run_cli(out code --batch "${WORK}/constant_r.json" --lang ESP --decimal ,)
expect("plain exit status" "${code}" "0")
expect_contains("Spanish line" "${out}" "Composición media del destilado, xD,med: 0,9")
expect_contains("time line" "${out}" "Tiempo: 7,737")

# A table from standard input is not needed here: a table member, simple distillation to a fraction.
write(table.json "{\"equilibrium\": {\"table\": [[0.1, 0.2], [0.3, 0.5], [0.6, 0.8]]}, \"charge\": 10,
  \"x0\": 0.4, \"mode\": \"simple\", \"stop\": {\"fraction\": 0.5}}")
run_cli(json code --batch "${WORK}/table.json" --json)
expect("table exit status" "${code}" "0")
string(JSON D GET "${json}" D)
if(NOT D MATCHES "^(5\\.00000000000|4\\.99999999999)")
  message(FATAL_ERROR "half distilled: got ${D}, expected 5 to 12 digits")
endif()
string(JSON time TYPE "${json}" time)
expect("no time without a boil-up rate" "${time}" "NULL")

# Refused: a distillate the column cannot hold; the reason in both languages, the chosen one as error.
write(refused.json "{\"equilibrium\": {\"alpha\": 2}, \"charge\": 100, \"x0\": 0.5, \"mode\": \"constant-xD\",
  \"stages\": 3, \"xD\": 0.95, \"stop\": {\"xW\": 0.3}}")
run_cli(json code --batch "${WORK}/refused.json" --json --lang ESP)
expect("refused exit status" "${code}" "1")
string(JSON ok GET "${json}" ok)
expect("not ok" "${ok}" "OFF")
string(JSON esp GET "${json}" reasonESP)
string(JSON eng GET "${json}" reasonENG)
string(JSON error GET "${json}" error)
expect("the error in the language asked for" "${error}" "${esp}")
expect_contains("Spanish reason" "${esp}" "Ni a reflujo total dan 3 etapas")
expect_contains("English reason" "${eng}" "Even at total reflux 3 stages")
run_cli(out code --batch "${WORK}/refused.json")
expect("refused plain exit status" "${code}" "1")
expect_contains("plain reason" "${out}" "xD = 0.95 cannot be held.")

# Usage and file errors: exit 2 with one line naming what is wrong.
set(cases
  "broken|{\"mode\": \"simple\",|line 1, column 19"
  "unknown|{\"equilibrium\": {\"alpha\": 2}, \"charge\": 1, \"x0\": 0.5, \"mode\": \"simple\", \"stop\": {\"xW\": 0.1}, \"colour\": 1}|unknown key colour"
  "type|{\"equilibrium\": {\"alpha\": 2}, \"charge\": \"1\", \"x0\": 0.5, \"mode\": \"simple\", \"stop\": {\"xW\": 0.1}}|charge: expected a number"
  "missing|{\"equilibrium\": {\"alpha\": 2}, \"x0\": 0.5, \"mode\": \"simple\", \"stop\": {\"xW\": 0.1}}|missing key charge"
  "mode|{\"equilibrium\": {\"alpha\": 2}, \"charge\": 1, \"x0\": 0.5, \"mode\": \"flash\", \"stop\": {\"xW\": 0.1}}|mode: expected"
  "needsR|{\"equilibrium\": {\"alpha\": 2}, \"charge\": 1, \"x0\": 0.5, \"mode\": \"constant-R\", \"stages\": 2, \"stop\": {\"xW\": 0.1}}|missing key R"
  "extra|{\"equilibrium\": {\"alpha\": 2}, \"charge\": 1, \"x0\": 0.5, \"mode\": \"simple\", \"xD\": 0.9, \"stop\": {\"xW\": 0.1}}|xD: not used by mode simple"
  "stops|{\"equilibrium\": {\"alpha\": 2}, \"charge\": 1, \"x0\": 0.5, \"mode\": \"simple\", \"stop\": {\"xW\": 0.1, \"W\": 0.5}}|give exactly one of"
  "stopkey|{\"equilibrium\": {\"alpha\": 2}, \"charge\": 1, \"x0\": 0.5, \"mode\": \"simple\", \"stop\": {\"x\": 0.1}}|unknown key stop.x"
  "stages|{\"equilibrium\": {\"alpha\": 2}, \"charge\": 1, \"x0\": 0.5, \"mode\": \"constant-R\", \"stages\": 2.5, \"R\": 1, \"stop\": {\"xW\": 0.1}}|stages"
  "equilibrium|{\"equilibrium\": {\"alpha\": 2, \"table\": []}, \"charge\": 1, \"x0\": 0.5, \"mode\": \"simple\", \"stop\": {\"xW\": 0.1}}|exactly one of alpha, table and system")
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 text)
  list(GET parts 2 says)
  write(${name}.json "${text}")
  run_cli(out code --batch "${WORK}/${name}.json" --json)
  expect("${name} exit status" "${code}" "2")
  expect_contains("${name} message" "${out}" "${says}")
  string(REGEX MATCHALL "\n" lines "${out}")
  list(LENGTH lines count)
  expect("${name} is one line" "${count}" "1")
endforeach()
run_cli(out code --batch "${WORK}/absent.json")
expect("missing file exit status" "${code}" "2")
run_cli(out code --batch "${WORK}/constant_r.json" --r 3)
expect("foreign option exit status" "${code}" "2")
expect_contains("foreign option" "${out}" "--batch takes only --json, --lang and --decimal")
