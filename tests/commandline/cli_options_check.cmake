# zorvek-cli from a terminal: --help lists every option with its line, the exit statuses and examples
# that run; a picture named for another kind of file is refused; --alpha beside a table is said to have
# no effect; typed field texts take the decimal symbol as typing them in the window does; and every
# file that cannot be used gives exactly one line on standard error and exit status 2.
# Usage: cmake -DCLI=... -DWORK=<scratch folder> -P cli_options_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cli_helpers.cmake)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# Runs the program in WORK, keeping standard output and standard error apart.
function(run_apart out_var err_var code_var)
  execute_process(COMMAND ${CLI} ${ARGN} WORKING_DIRECTORY "${WORK}" OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE code)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
  set(${code_var} ${code} PARENT_SCOPE)
endfunction()

# --help, in both languages: each option of the usage line has a line of its own with a description.
foreach(lang ENG ESP)
  run_apart(help err code --help --lang ${lang})
  expect("--help ${lang} exit status" "${code}" "0")
  expect("--help ${lang} standard error" "${err}" "")
  string(FIND "${help}" "\n\n" usage_end)
  string(SUBSTRING "${help}" 0 ${usage_end} usage)
  string(REGEX MATCHALL "--[a-z-]+" usage_options "${usage}")
  list(LENGTH usage_options option_count)
  if(option_count LESS 20)
    message(FATAL_ERROR "--help ${lang}: the usage line names only ${option_count} options:\n${usage}")
  endif()
  foreach(option IN LISTS usage_options)
    # "  --option VALUE   description" on one line, or the description on the next line.
    string(REGEX MATCH "\n  ${option}( [^ \n]+)?( +[^ \n][^\n]*|\n +[^ \n][^\n]*)\n" row "${help}")
    if(row STREQUAL "")
      message(FATAL_ERROR "--help ${lang}: ${option} has no help line")
    endif()
  endforeach()
  foreach(status 0 1 2)
    string(REGEX MATCH "\n  ${status}  [^\n]+" row "${help}")
    if(row STREQUAL "")
      message(FATAL_ERROR "--help ${lang}: exit status ${status} is not described")
    endif()
  endforeach()
endforeach()
run_apart(english err code --help)
run_apart(spanish err code --help --lang ESP)
expect_contains("--help" "${english}" "Exit status:")
expect_contains("--help --lang ESP" "${spanish}" "Estado de salida:")
run_apart(short err code -h --json)
expect("-h" "${short}" "${english}")

# Every example of the help runs as shown (column.mct is a case saved first, two-feeds.json a column).
run_apart(out err code --save column.mct --xd 0.9)
expect("saving column.mct" "${code}" "0")
file(WRITE "${WORK}/two-feeds.json" [[{"equilibrium": {"alpha": 2.5},
  "feeds": [{"F": 100, "z": 0.6, "q": 1}, {"F": 50, "z": 0.3, "q": 0.5}], "xD": 0.95, "xB": 0.05, "R": 2}]])
string(FIND "${english}" "Examples:\n" at)
string(SUBSTRING "${english}" ${at} -1 examples)
string(REGEX MATCHALL "\n  zorvek-cli [^\n]+" lines "${examples}")
list(LENGTH lines example_count)
if(example_count LESS 3)
  message(FATAL_ERROR "--help shows ${example_count} examples")
endif()
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\n  zorvek-cli " "" arguments "${line}")
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  run_apart(out err code ${arguments})
  expect("example '${line}'" "${code}" "0")
endforeach()
foreach(file column.pdf diagram.png diagram.svg two-feeds.png)
  if(NOT EXISTS "${WORK}/${file}")
    message(FATAL_ERROR "the examples did not write ${file}")
  endif()
endforeach()

# A picture named for another kind of file is refused before anything is solved or written; a name
# without an extension, or the right one in any case, is written.
foreach(case "--png;x.jpg;--png writes a PNG image and x.jpg ends in .jpg: use a .png name"
             "--svg;x.png;--svg writes an SVG drawing and x.png ends in .png: use a .svg name"
             "--png;v1.2/x.svg;--png writes a PNG image and v1.2/x.svg ends in .svg: use a .png name")
  list(GET case 0 option)
  list(GET case 1 name)
  list(GET case 2 message)
  run_apart(out err code ${option} ${name})
  expect("${option} ${name} exit status" "${code}" "2")
  expect("${option} ${name} message" "${err}" "zorvek-cli: ${message}\n")
  expect("${option} ${name} output" "${out}" "")
  if(EXISTS "${WORK}/${name}")
    message(FATAL_ERROR "${option} ${name} was written")
  endif()
endforeach()
run_apart(out err code --svg x.png --lang ESP)
expect("--svg x.png in Spanish" "${err}"
       "zorvek-cli: --svg escribe un dibujo SVG y x.png termina en .png: use un nombre .svg\n")
run_apart(out err code --png plain --svg UPPER.SVG)
expect("pictures with fitting names" "${code}" "0")
run_apart(out err code --png Upper.PNG)
expect("a PNG with its extension in capitals" "${code}" "0")
foreach(file plain UPPER.SVG Upper.PNG)
  if(NOT EXISTS "${WORK}/${file}")
    message(FATAL_ERROR "${file} was not written")
  endif()
endforeach()

# --alpha has nothing to act on in the table model: the result is the table's, and a line says so.
file(WRITE "${WORK}/t.vle" "[[\n0.1 0.3\n0.5 0.8\n]]\n")
run_apart(plain err code --json --table t.vle)
expect("table without --alpha: standard error" "${err}" "")
run_apart(with_alpha err code --json --table t.vle --alpha 7)
expect("--alpha beside --table exit status" "${code}" "0")
expect("--alpha beside --table result" "${with_alpha}" "${plain}")
expect("--alpha beside --table note" "${err}"
       "zorvek-cli: --alpha is not used: the case is solved in the table model, whose equilibrium comes from the table\n")
run_apart(out err code --json --alpha 7)
expect("--alpha in the alpha model: no note" "${err}" "")

# Typed field texts hold the decimal symbol in use, as typing them in the window does: the summary shows
# the inputs with the symbol of its results, and a saved case holds them so. Texts read from a case file
# stay as they were written.
run_apart(summary err code --summary --zf 0,46 --q 0,5)
expect_contains("summary with '.'" "${summary}" "Feed:        Zf = 0.46\n")
expect_contains("summary with '.'" "${summary}" "q = 0.5\n")
run_apart(summary err code --summary --decimal , --lang ESP)
expect_contains("summary with ','" "${summary}" "Alimentación: Zf = 0,46\n")
expect_contains("summary with ','" "${summary}" "Destilado:    Xd = 0,85\n")
run_apart(out err code --save typed.mct --zf 0,3 --decimal .)
file(READ "${WORK}/typed.mct" typed)
expect_contains("saved typed case" "${typed}" "<ZF=0.3>")
file(WRITE "${WORK}/comma.mct" "<ALPHA=2><Q=1><ZF=0,4><XB=0.1><XD=0.9><R=3><E=1>\r\n<VLE=ALPHA>\r\n[[\r\n]]\r\n")
run_apart(summary err code --summary --case comma.mct)
expect_contains("summary of a case file's texts" "${summary}" "Feed:        Zf = 0,4\n")

# Files that cannot be used: one line on standard error, nothing on standard output, exit status 2.
file(WRITE "${WORK}/plain.txt" "a file, not a folder")
file(MAKE_DIRECTORY "${WORK}/folder.mct")
foreach(case "--case;missing.mct" "--case;folder.mct" "--table;missing.vle" "--save;plain.txt/x.mct"
             "--pdf;plain.txt/x.pdf" "--report;plain.txt/dir" "--png;plain.txt/x.png" "--svg;plain.txt/x.svg"
             "--system;ethanol/water;--vle-out;plain.txt/x.vle")
  run_apart(out err code ${case})
  expect("${case}: exit status" "${code}" "2")
  expect("${case}: standard output" "${out}" "")
  string(REGEX MATCHALL "\n" ends "${err}")
  list(LENGTH ends line_count)
  string(REGEX MATCH "^[^\n]+\n$" one_line "${err}")
  if(NOT line_count EQUAL 1 OR one_line STREQUAL "")
    message(FATAL_ERROR "${case}: standard error is not one line: '${err}'")
  endif()
endforeach()
