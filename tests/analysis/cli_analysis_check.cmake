# Runs zorvek-cli (CLI=path) with --analysis and --murphree and checks the members they add to the JSON.
# Usage: cmake -DCLI=... -DWORK=<scratch folder> -P cli_analysis_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cli_helpers.cmake)

# The start-up case: constant alpha, the q-line pinch governs and equals the design's Rmin.
run_cli(json code --json --analysis --murphree 1)
expect("exit status" "${code}" "0")
string(JSON rmin GET "${json}" texts Rmin)
expect("Rmin text" "${rmin}" "1.7882")
string(JSON rtrue GET "${json}" analysis RminTrue)
expect("RminTrue" "${rtrue}" "1.7881720260374701")
string(JSON kind GET "${json}" analysis pinch kind)
expect("pinch kind" "${kind}" "q-line")
string(JSON fenske TYPE "${json}" analysis NminFenske)
expect("Fenske present" "${fenske}" "NUMBER")
string(JSON points LENGTH "${json}" analysis RN)
expect("R-N points" "${points}" "100")
string(JSON pair LENGTH "${json}" analysis RN 0)
expect("an R-N pair" "${pair}" "2")
string(JSON reason GET "${json}" analysis reasonENG)
expect("no reason when solved" "${reason}" "")
string(JSON azeotropes LENGTH "${json}" analysis azeotropes)
expect("no azeotropes" "${azeotropes}" "0")
# Murphree at E = 1 is the design's own stepping.
string(JSON npt GET "${json}" NPT)
string(JSON murphree GET "${json}" murphree N)
expect("Murphree N at E = 1" "${murphree}" "${npt}")

string(JSON kind GET "${json}" minimumReflux pinch)
expect("the design's pinch" "${kind}" "q-line")

# Ethanol-water from the components library at 1 atm (its automatic model, modified UNIFAC), zF 0.3, q 1,
# xD 0.8, xB 0.02: the curve bends, so the enriching line touches it near x = 0.59 before the q-line pinch
# (0.78098) binds. The design states that true minimum as the analysis finds it, checks R against it and
# names it in the summary.
set(ew --system "ethanol/water" --q 1 --zf 0.3 --xd 0.8 --xb 0.02)
run_cli(json code ${ew} --r 1.5 --json --analysis)
expect("ethanol-water exit status" "${code}" "0")
string(JSON rmin GET "${json}" texts Rmin)
expect("the true minimum as Text7" "${rmin}" "0.95557")
string(JSON rtrue GET "${json}" analysis RminTrue)
expect_contains("the analysis agrees" "${rtrue}" "0.9555")
string(JSON kind GET "${json}" minimumReflux pinch)
expect("a tangent pinch" "${kind}" "tangent-enriching")
string(JSON x GET "${json}" minimumReflux x)
expect_contains("touching near x = 0.59" "${x}" "0.58")
string(JSON rq GET "${json}" minimumReflux RminQLine)
expect_contains("the q-line pinch's value" "${rq}" "0.7809")
run_cli(out code ${ew} --r 1.5 --summary --lang ESP --decimal ,)
expect_contains("summary's Rmin" "${out}" "Rmin = 0,95557")
expect_contains("summary's tangent" "${out}" "Fijada por el punto de tangencia de la recta operativa de enriquecimiento en")
# Above the q-line pinch's value, below the true minimum.
run_cli(json code ${ew} --r 0.9 --json)
expect("below the true minimum" "${code}" "1")
string(JSON error GET "${json}" error)
expect("its message" "${error}" "ERROR: Reflux ratio is out of range")

# A rejected case keeps its error line and still carries the analysis, with the reason.
run_cli(json code --json --analysis --r 1 --lang ESP)
expect("rejected exit status" "${code}" "1")
string(JSON error GET "${json}" error)
expect("error line unchanged" "${error}" "ERROR: Relación de reflujo inferior a la mínima")
string(JSON reason GET "${json}" analysis reasonESP)
expect_contains("Spanish reason" "${reason}" "no supera la mínima del punto de contacto de la recta q")
string(JSON reason GET "${json}" analysis reasonENG)
expect_contains("English reason" "${reason}" "Choose R above 1.7882")
string(JSON rtrue GET "${json}" analysis RminTrue)
expect("RminTrue of a rejected case" "${rtrue}" "1.7881720260374701")

# A table with an azeotrope at 0.89 and a distillate beyond it: no minimum, the azeotrope's reason.
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/azeotrope.vle" "[[\n0.1 0.205751\n0.2 0.350957\n0.3 0.460839\n0.4 0.548986\n0.5 0.623679\n"
                                   "0.6 0.690704\n0.7 0.754933\n0.8 0.821643\n0.89 0.89\n0.95 0.944686\n]]\n")
run_cli(json code --json --analysis --table "${WORK}/azeotrope.vle" --q 1 --zf 0.5 --xd 0.95 --xb 0.05)
expect("azeotrope exit status" "${code}" "1")
string(JSON x GET "${json}" analysis azeotropes 0)
expect("azeotrope" "${x}" "0.89000000000000001")
string(JSON rtrue TYPE "${json}" analysis RminTrue)
expect("no true minimum" "${rtrue}" "NULL")
string(JSON fenske TYPE "${json}" analysis NminFenske)
expect("no Fenske in the table model" "${fenske}" "NULL")
string(JSON reason GET "${json}" analysis reasonENG)
expect_contains("azeotrope reason" "${reason}" "lies beyond the azeotrope of the table at x = 0.89")
# The error line names the azeotrope, not the reflux it would blame, in both languages.
string(JSON error GET "${json}" error)
expect("azeotrope error line" "${error}" "ERROR: xD = 0.95 lies beyond the azeotrope at x = 0.89")
run_cli(out code --table "${WORK}/azeotrope.vle" --q 1 --zf 0.5 --xd 0.95 --xb 0.05 --lang ESP --decimal ,)
expect_contains("Spanish azeotrope error line" "${out}" "ERROR: xD = 0,95 queda más allá del azeótropo en x = 0,89")

# Without --json the analysis follows the result lines.
run_cli(out code --analysis --lang ENG)
expect_contains("plain output" "${out}" "True minimum reflux ratio: 1.7882 (q-line pinch")

# A Murphree efficiency outside 0 < E <= 1 is a usage error.
run_cli(out code --murphree 0)
expect("bad efficiency exit status" "${code}" "2")
run_cli(out code --murphree 1.2)
expect("bad efficiency exit status" "${code}" "2")

# --rn-svg writes the R-N chart (default 1600 x 1000, in the language asked for); --overlay draws the
# overlays named over the diagram of --svg and nothing else; a wrong name or extension is a usage error.
file(REMOVE "${WORK}/rn.svg" "${WORK}/plain.svg" "${WORK}/overlaid.svg")
run_cli(out code --rn-svg "${WORK}/rn.svg" --lang ESP --decimal , --svg "${WORK}/plain.svg")
expect("chart exit status" "${code}" "0")
file(READ "${WORK}/rn.svg" chart)
expect_contains("chart size" "${chart}" "width=\"1600\" height=\"1000\" viewBox=\"0 0 640 400\"")
expect_contains("chart title" "${chart}" ">Etapas frente a reflujo (curva R-N)</text>")
run_cli(out code --svg "${WORK}/overlaid.svg" --lang ESP --decimal , --overlay "total-reflux, minimum-reflux")
expect("overlay exit status" "${code}" "0")
file(READ "${WORK}/plain.svg" plain)
file(READ "${WORK}/overlaid.svg" overlaid)
expect_contains("the true minimum's legend" "${overlaid}" ">Reflujo mínimo real, Rmin = 1,7882</text>")
expect_contains("the total reflux's legend" "${overlaid}" ">Reflujo total, Nmin = 4,824</text>")
string(FIND "${plain}" "Reflujo mínimo real" at)
expect("no overlay unless asked" "${at}" "-1")
foreach(bad "--overlay;pinch" "--overlay;minimum-reflux,x" "--rn-svg;${WORK}/rn.png")
  run_cli(out code ${bad})
  expect("${bad} exit status" "${code}" "2")
endforeach()
