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
# Without component data there is no reboiler energy.
foreach(key reboilerEnergy reboilerDuty reboiler)
  string(JSON type TYPE "${json}" ${key})
  expect("${key} without components" "${type}" "NULL")
endforeach()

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

# The reboiler energy from components, in kJ, with its parts, the mean duty over the run's time, and a line
# for a person in either language.
write(components.json "{\"equilibrium\": {\"system\": \"benzene/toluene\", \"model\": \"ideal\"}, \"charge\": 100,
  \"x0\": 0.5, \"mode\": \"constant-R\", \"stages\": 5, \"R\": 3, \"stop\": {\"xDavg\": 0.9}, \"boilup\": 20}")
run_cli(json code --batch "${WORK}/components.json" --json)
expect("components exit status" "${code}" "0")
string(JSON Q GET "${json}" reboilerEnergy)
string(JSON V GET "${json}" boilupTotal)
string(JSON ok GET "${json}" reboiler ok)
expect("energy ok" "${ok}" "ON")
string(JSON vaporisation GET "${json}" reboiler vaporisation)
string(JSON still GET "${json}" reboiler stillLiquid)
string(JSON back GET "${json}" reboiler returnedLiquid)
# About 191 mol boiled up between the latent heats of benzene and toluene (30.7 and 33.2 kJ/mol at their
# boiling points), plus the sensible heats.
if(NOT (V GREATER 190 AND V LESS 192 AND Q GREATER 5860 AND Q LESS 6800 AND back GREATER 0 AND still GREATER 0
        AND vaporisation GREATER 5860 AND vaporisation LESS Q))
  message(FATAL_ERROR "reboiler energy ${Q} kJ for ${V} mol (parts ${vaporisation}, ${still}, ${back})")
endif()
string(JSON type TYPE "${json}" reboilerDuty)
expect("a duty with a boil-up rate" "${type}" "NUMBER")
string(JSON count LENGTH "${json}" reboiler notesENG)
expect("the excess-enthalpy note" "${count}" "1")
run_cli(out code --batch "${WORK}/components.json" --lang ESP --decimal ,)
expect_contains("Spanish energy line" "${out}" "Energía aportada en el rehervidor: ")
expect_contains("Spanish duty line" "${out}" "Potencia media del rehervidor: 0,")
run_cli(out code --batch "${WORK}/components.json")
expect_contains("English energy line" "${out}" "Reboiler energy: ")
expect_contains("what it leaves out" "${out}" "Not counted: heating the charge to its bubble point")
# A pair the heat data cannot serve: the run stands, the energy is null with the reason.
write(noheat.json "{\"equilibrium\": {\"system\": \"N2O3/toluene\", \"model\": \"ideal\"}, \"charge\": 100,
  \"x0\": 0.5, \"mode\": \"simple\", \"stop\": {\"fraction\": 0.3}}")
run_cli(json code --batch "${WORK}/noheat.json" --json)
expect("no heat data exit status" "${code}" "0")
string(JSON type TYPE "${json}" reboilerEnergy)
expect("no heat data, no energy" "${type}" "NULL")
string(JSON reason GET "${json}" reboiler reasonENG)
expect_contains("no heat data" "${reason}" "No heat data (heat capacities, heat of vaporisation) for Nitrogen trioxide")
string(JSON reason GET "${json}" reboiler reasonESP)
expect_contains("no heat data, Spanish" "${reason}" "No hay datos térmicos")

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
expect_contains("foreign option" "${out}" "--batch takes only --json, --lang, --decimal, --svg, --svg-curves and --size")

# The pictures: the diagram of the run's end (its caption in the decimal symbol) and the curves, as SVG;
# a picture the run cannot have, or a name for another kind of file, is a usage error and writes nothing.
file(REMOVE "${WORK}/end.svg" "${WORK}/curves.svg")
run_cli(out code --batch "${WORK}/constant_r.json" --json --decimal , --svg "${WORK}/end.svg" --svg-curves
        "${WORK}/curves.svg" --size 700x700)
expect("pictures exit status" "${code}" "0")
file(READ "${WORK}/end.svg" diagram)
file(READ "${WORK}/curves.svg" curves)
expect_contains("the diagram's caption" "${diagram}" "D/W0 = 0,4836")
expect_contains("the diagram's size" "${diagram}" "width=\"700\"")
expect_contains("the curves' legend" "${curves}" "xD,avg, collected")
foreach(args "--batch;${WORK}/constant_r.json;--png;${WORK}/end.png" "--svg-curves;${WORK}/alone.svg"
             "--batch;${WORK}/constant_r.json;--svg-curves;${WORK}/curves.png")
  run_cli(out code ${args})
  expect("${args} exit status" "${code}" "2")
endforeach()
foreach(name end.png alone.svg curves.png)
  if(EXISTS "${WORK}/${name}")
    message(FATAL_ERROR "${name} written by a refused request")
  endif()
endforeach()
