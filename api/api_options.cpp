// The table of options every face reads its requests through, and the reading of a request written as
// JSON.
#include <algorithm>
#include <cctype>
#include <charconv>

#include "api_request.h"

namespace zorvek::api {

namespace {

std::optional<std::string> SetText(std::string& target, const std::string& value) {
    target = value;
    return std::nullopt;
}

std::optional<std::string> SetFlag(bool& flag) {
    flag = true;
    return std::nullopt;
}

} // namespace

const std::vector<Option>& Options() {
    static const std::vector<Option> options = {
        {"--alpha", true, false, [](Request& r, const std::string& v) { return SetText(r.fields.alpha, v); },
         "T", "relative volatility alpha", "volatilidad relativa alfa"},
        {"--q", true, false, [](Request& r, const std::string& v) { return SetText(r.fields.q, v); }, "T",
         "thermal state q of the feed", "parámetro q del estado térmico de la alimentación"},
        {"--zf", true, false, [](Request& r, const std::string& v) { return SetText(r.fields.zF, v); }, "T",
         "mole fraction of the more volatile component in the feed",
         "fracción molar del componente más volátil en la alimentación"},
        {"--xd", true, false, [](Request& r, const std::string& v) { return SetText(r.fields.xD, v); }, "T",
         "mole fraction in the distillate", "fracción molar en el destilado"},
        {"--xb", true, false, [](Request& r, const std::string& v) { return SetText(r.fields.xB, v); }, "T",
         "mole fraction in the bottoms", "fracción molar en los fondos"},
        {"--r", true, false, [](Request& r, const std::string& v) { return SetText(r.fields.R, v); }, "T",
         "reflux ratio R = L/D", "relación de reflujo R = L/D"},
        {"--e", true, false, [](Request& r, const std::string& v) { return SetText(r.fields.E, v); }, "T",
         "overall plate efficiency E", "eficiencia global de plato E"},
        {"--table", true, false, [](Request& r, const std::string& v) { return SetText(r.tablePath, v); },
         "FILE",
         "solve in the table model with the first \"[[\" ... \"]]\" block of a table (*.vle) or case (*.mct) "
         "file",
         "resolver con el modelo de tabla con el primer bloque \"[[\" ... \"]]\" de un archivo de tabla "
         "(*.vle) o de caso (*.mct)"},
        {"--case", true, false, [](Request& r, const std::string& v) { return SetText(r.casePath, v); },
         "FILE",
         "solve a saved case as opening it in the window would (a general column's case as --column prints "
         "it); field options beside it override single fields",
         "resolver un caso guardado como lo abriría la ventana (el caso de una columna general como lo "
         "escribe --column); las opciones de campo dadas con él sustituyen campos sueltos"},
        {"--save", true, false, [](Request& r, const std::string& v) { return SetText(r.savePath, v); },
         "FILE", "write the case given as a *.mct file before solving it",
         "guardar el caso dado como archivo *.mct antes de resolverlo"},
        {"--pdf", true, true, [](Request& r, const std::string& v) { return SetText(r.pdfPath, v); }, "FILE",
         "also write the two printed pages of a solved case as an A4 PDF file",
         "escribir además las dos páginas impresas de un caso resuelto en un archivo PDF A4"},
        {"--report", true, true, [](Request& r, const std::string& v) { return SetText(r.reportDir, v); },
         "DIR",
         "write the worked solution (restempN.rex) and its diagram (mcth_tempN.jpg) into DIR, as \"View "
         "report\" does",
         "escribir la resolución (restempN.rex) y su diagrama (mcth_tempN.jpg) en DIR, como hace \"Ver "
         "informe\""},
        {"--png", true, true, [](Request& r, const std::string& v) { return SetText(r.pictures.pngPath, v); },
         "FILE", "also write the diagram as a PNG image; FILE ends in .png or has no extension",
         "escribir además el diagrama como imagen PNG; FILE termina en .png o no tiene extensión"},
        {"--size", true, true,
         [](Request& r, const std::string& v) { return ParsePictureSize(v, r.pictures); }, "WxH",
         "size of the PNG image in pixels, each from 50 to 10000 (default 1600x1600)",
         "tamaño de la imagen PNG en píxeles, cada lado de 50 a 10000 (por omisión 1600x1600)"},
        {"--svg", true, true, [](Request& r, const std::string& v) { return SetText(r.pictures.svgPath, v); },
         "FILE", "also write the diagram as an SVG drawing; FILE ends in .svg or has no extension",
         "escribir además el diagrama como dibujo SVG; FILE termina en .svg o no tiene extensión"},
        {"--svg-curves", true, true,
         [](Request& r, const std::string& v) { return SetText(r.pictures.svgCurvesPath, v); }, "FILE",
         "with --batch: also write the curves of the run (xW, xD, xD,avg and R against the fraction distilled) "
         "as an SVG drawing; FILE ends in .svg or has no extension",
         "con --batch: escribir además las curvas de la operación (xW, xD, xD,med y R frente a la fracción "
         "destilada) como dibujo SVG; FILE termina en .svg o no tiene extensión"},
        {"--summary", false, false,
         [](Request& r, const std::string&) -> std::optional<std::string> {
             r.summary = true;
             return std::nullopt;
         },
         "", "print the results summary of the first printed page instead of the result lines",
         "imprimir el resumen de resultados de la primera página impresa en lugar de las líneas de "
         "resultados"},
        {"--lang", true, false,
         [](Request& r, const std::string& v) -> std::optional<std::string> {
             if (v != "ESP" && v != "ENG") return "--lang takes ESP or ENG";
             r.lang = v;
             return std::nullopt;
         },
         "ESP|ENG", "language of the texts printed (default ENG)",
         "idioma de los textos impresos (por omisión ENG)"},
        {"--decimal", true, false,
         [](Request& r, const std::string& v) -> std::optional<std::string> {
             if (v != "," && v != ".") return "--decimal takes , or .";
             r.decimal = v;
             return std::nullopt;
         },
         ",|.",
         "decimal symbol of the texts printed and of the field texts, as the window writes them (default .)",
         "símbolo decimal de los textos impresos y de los textos de los campos, como los escribe la ventana "
         "(por omisión .)"},
        {"--system", true, false, [](Request& r, const std::string& v) { return SetVleSystem(r.vle, v); },
         "A/B",
         "solve in the table model with a table generated from two components of the component library "
         "(names in either language, formulas or CAS numbers)",
         "resolver con el modelo de tabla con una tabla generada a partir de dos componentes de la "
         "biblioteca (nombres en cualquiera de los dos idiomas, fórmulas o números CAS)"},
        {"--pressure", true, false, [](Request& r, const std::string& v) { return SetVlePressure(r.vle, v); },
         "P[kPa|bar|atm|mmHg]",
         "pressure of the equilibrium, a number in the decimal symbol of --decimal with its unit (default 1 "
         "atm; a number alone is in kPa)",
         "presión del equilibrio, un número con el símbolo decimal de --decimal y su unidad (por omisión "
         "1 atm; un número solo está en kPa)"},
        {"--model", true, false, [](Request& r, const std::string& v) { return SetVleModel(r.vle, v); },
         "auto|ideal|nrtl|wilson|uniquac|unifac|dortmund",
         "activity model of the liquid (default auto: the model that reproduces the pair's measurements best "
         "where the library holds them, else NRTL where it has its parameters, else modified UNIFAC "
         "(Dortmund), else original UNIFAC, else ideal, saying on stderr what it passed over); with --fit, "
         "the model fitted (also vanlaar or margules)",
         "modelo de actividad del líquido (por omisión auto: el modelo que mejor reproduce las medidas del "
         "par donde la biblioteca las tiene, si no NRTL donde tiene sus parámetros, si no UNIFAC modificado "
         "(Dortmund), si no UNIFAC original, si no ideal, diciendo en stderr qué modelos dejó); con --fit, "
         "el "
         "modelo que se ajusta (también vanlaar o margules)"},
        {"--points", true, false, [](Request& r, const std::string& v) { return SetVlePoints(r.vle, v); },
         "N", "points of the generated table, the ends included, 3 to 99 (default 41)",
         "puntos de la tabla generada, extremos incluidos, de 3 a 99 (por omisión 41)"},
        {"--vle-out", true, false,
         [](Request& r, const std::string& v) {
             r.vle.anyGiven = true;
             return SetText(r.vle.outPath, v);
         },
         "FILE", "write the generated table as a table file (*.vle)",
         "guardar la tabla generada como archivo de tabla (*.vle)"},
        {"--txy", false, false,
         [](Request& r, const std::string&) -> std::optional<std::string> {
             r.vle.anyGiven = r.vle.txy = true;
             return std::nullopt;
         },
         "", "add the object \"vle\" (T-x-y, azeotropes, the table) to the JSON, or print the same as text",
         "añadir al JSON el objeto \"vle\" (T-x-y, azeótropos, la tabla), o imprimir lo mismo como texto"},
        {"--equilibrium", false, false,
         [](Request& r, const std::string&) -> std::optional<std::string> {
             r.vle.anyGiven = r.equilibriumOnly = true;
             return std::nullopt;
         },
         "",
         "only the equilibrium of --system: print the object \"vle\" alone, or its text, without solving the "
         "case (case options beside it are a usage error)",
         "solo el equilibrio de --system: escribir el objeto \"vle\" solo, o su texto, sin resolver el caso "
         "(las opciones del caso junto a ella son un error de uso)"},
        {"--json", false, false,
         [](Request& r, const std::string&) -> std::optional<std::string> {
             r.json = true;
             return std::nullopt;
         },
         "", "print the outcome as one JSON object", "imprimir el resultado como un objeto JSON"},
        {"--analysis", false, false,
         [](Request& r, const std::string&) -> std::
                                                optional<std::string> {
                                                    r.analysis.analysis = true;
                                                    return std::nullopt;
                                                },
         "",
         "add the column analysis: the true minimum reflux and its pinch, total reflux, the R-N curve, the "
         "reason for a rejected case",
         "añadir el análisis de la columna: el reflujo mínimo verdadero y su punto de contacto, el reflujo "
         "total, la curva R-N, la razón de un caso rechazado"},
        {"--murphree", true, false,
         [](Request& r, const std::string& v) { return SetMurphreeEfficiency(r.analysis, v); }, "E",
         "also step the stages with the Murphree vapour efficiency E (0 < E <= 1)",
         "escalonar además las etapas con la eficiencia de Murphree del vapor E (0 < E <= 1)"},
        {"--energy", false, false, [](Request& r, const std::string&) { return SetFlag(r.energy.energy); },
         "",
         "add the energy balances of a case whose equilibrium comes from components (--system or a case "
         "saved with "
         "it): condenser and reboiler duties in kW with their minimum, the sections' flows, the internal "
         "reflux",
         "añadir los balances de energía de un caso cuyo equilibrio procede de componentes (--system o un "
         "caso "
         "guardado con ellos): calores del condensador y del rehervidor en kW con su mínimo, caudales de las "
         "secciones, reflujo interno"},
        {"--feed-flow", true, false,
         [](Request& r, const std::string& v) { return SetFeedFlow(r.energy, v); }, "F",
         "the feed flow of the energy balances in kmol/h (default 100)",
         "el caudal de alimentación de los balances de energía en kmol/h (100 por omisión)"},
        {"--reflux-temperature", true, false,
         [](Request& r, const std::string& v) { return SetRefluxTemperature(r.energy, v); }, "T[K|C]",
         "reflux and distillate leave the condenser subcooled at T (kelvin unless followed by C)",
         "el reflujo y el destilado salen subenfriados del condensador a T (kelvin salvo que la siga C)"},
        {"--feed-temperature", true, false,
         [](Request& r, const std::string& v) { return SetFeedTemperature(r.energy, v); }, "T[K|C]",
         "solve with the q of a feed at temperature T (kelvin unless followed by C), with its phase",
         "resolver con el q de una alimentación a la temperatura T (kelvin salvo que la siga C), con su "
         "fase"},
        {"--ponchon", false, false, [](Request& r, const std::string&) { return SetFlag(r.energy.ponchon); },
         "",
         "add the Ponchon-Savarit construction (stages, feed stage, difference points, the stages' flows) "
         "beside "
         "the McCabe-Thiele count",
         "añadir la construcción de Ponchon-Savarit (etapas, etapa de alimentación, puntos diferencia, "
         "caudales de "
         "las etapas) junto al recuento de McCabe-Thiele"},
        {"--column", true, false, [](Request& r, const std::string& v) { return SetText(r.column.name, v); },
         "FILE.json",
         "solve a general column described in a JSON file (\"-\" standard input) instead of a case: any "
         "feeds "
         "and side draws, a total, partial or no condenser, a partial, total or no reboiler or open steam, "
         "design or rating; only --json, --lang, --decimal, --png, --size, --svg and --save (the case the "
         "window would save for it) go with it",
         "resolver una columna general descrita en un archivo JSON (\"-\" la entrada estándar) en lugar de "
         "un "
         "caso: alimentaciones y extracciones cualesquiera, condensador total, parcial o ninguno, rehervidor "
         "parcial, total, vapor directo o ninguno, diseño o simulación; solo admite junto a ella --json, "
         "--lang, --decimal, --png, --size, --svg y --save (el caso que guardaría la ventana para ella)"},
        {"--exam", true, false, [](Request& r, const std::string& v) { return SetExamCount(r.exam, v); }, "K",
         "compose an exam of K different generated exercises (1 to 200) and print each one's code, statement "
         "and answer key; with --pdf the exam sheets, with --solutions the worked solutions",
         "componer un examen de K ejercicios generados distintos (de 1 a 200) y escribir el código, el "
         "enunciado y las respuestas de cada uno; con --pdf las hojas del examen, con --solutions las "
         "resoluciones"},
        {"--seed", true, false, [](Request& r, const std::string& v) { return SetExamSeed(r.exam, v); }, "S",
         "the exam's seed, a whole number: the same seed and level give the same exam (default: from the "
         "clock, "
         "and printed)",
         "la semilla del examen, un número entero: la misma semilla y el mismo nivel dan el mismo examen "
         "(por "
         "omisión: del reloj, y se escribe)"},
        {"--level", true, false, [](Request& r, const std::string& v) { return SetExamLevel(r.exam, v); },
         "1|2|3", "level of the exercises: 1 basic, 2 intermediate, 3 advanced (default 1)",
         "nivel de los ejercicios: 1 básico, 2 intermedio, 3 avanzado (por omisión 1)"},
        {"--plates", true, false, [](Request& r, const std::string& v) { return SetExamPlates(r.exam, v); },
         "all-stages|trays-and-reboiler",
         "with --exam or --exercise: how the real plates of a case with E < 1 are asked and answered: "
         "stages / E, the reboiler counted as a plate (default), or (stages - 1) / E trays plus the reboiler",
         "con --exam o --exercise: cómo se preguntan y responden los platos reales de un caso con E < 1: "
         "etapas / E, con el rehervidor contado como plato (por omisión), o (etapas - 1) / E platos más el "
         "rehervidor"},
        {"--solutions", true, true,
         [](Request& r, const std::string& v) { return SetText(r.exam.solutionsPath, v); }, "FILE",
         "with --exam: write the worked solutions as a PDF file",
         "con --exam: escribir las resoluciones en un archivo PDF"},
        {"--exercise", true, false,
         [](Request& r, const std::string& v) { return SetExerciseCode(r.exam, v); }, "CODE",
         "print the generated exercise of a code (such as 2-0007QF1): its case, feed flow and answers",
         "escribir el ejercicio generado de un código (como 2-0007QF1): su caso, el caudal de alimentación y "
         "las respuestas"},
        {"--class", true, false, [](Request& r, const std::string& v) { return SetText(r.classes.listPath, v); },
         "LIST.csv",
         "compose a class's exam from its list (CSV: student ID and name, comma or semicolon): each student's "
         "own variant from --seed and the ID, printed as ID, name and code; with --mapping, --key, --moodle, "
         "--gift, --qti, --pdf (sheets with the names) and --solutions",
         "componer el examen de una clase a partir de su lista (CSV: identificador y nombre, coma o punto y "
         "coma): la variante propia de cada alumno según --seed y su identificador, escrita como "
         "identificador, nombre y código; con --mapping, --key, --moodle, --gift, --qti, --pdf (hojas con los "
         "nombres) y --solutions"},
        {"--grade", true, false,
         [](Request& r, const std::string& v) {
             r.classes.gradePaths.push_back(v);
             return std::optional<std::string>();
         },
         "RECORD.csv...",
         "merge the students' records into one gradebook (--out), regrading every answer from its code; with "
         "--mapping each code is checked against the student's own variant",
         "reunir los registros de los alumnos en un libro de notas (--out), corrigiendo de nuevo cada "
         "respuesta a partir de su código; con --mapping se comprueba que cada código es la variante del "
         "alumno"},
        {"--mapping", true, false,
         [](Request& r, const std::string& v) { return SetText(r.classes.mappingPath, v); }, "FILE.csv",
         "with --class: write the mapping of students to codes; with --grade: read it",
         "con --class: escribir la relación de alumnos y códigos; con --grade: leerla"},
        {"--key", true, false, [](Request& r, const std::string& v) { return SetText(r.classes.keyPath, v); },
         "FILE.csv", "with --class: write the marking key, every answer of every paper with its accepted range",
         "con --class: escribir la clave de corrección, cada respuesta de cada hoja con su intervalo aceptado"},
        {"--out", true, false, [](Request& r, const std::string& v) { return SetText(r.classes.outPath, v); },
         "FILE.csv", "with --grade: write the gradebook, one row per student ID",
         "con --grade: escribir el libro de notas, una fila por identificador de alumno"},
        {"--choices", true, false,
         [](Request& r, const std::string& v) { return SetText(r.classes.choicesPath, v); }, "FILE.json",
         "with --class or --grade: the teacher's choices (kinds, levels, ranges, tolerances, points, the "
         "whole-number rule, plates)",
         "con --class o --grade: las opciones del profesor (tipos, niveles, rangos, tolerancias, puntos, la "
         "regla de los números enteros, platos)"},
        {"--moodle", true, false,
         [](Request& r, const std::string& v) { return SetText(r.classes.moodlePath, v); }, "FILE.xml",
         "with --class: write the class's questions as Moodle XML",
         "con --class: escribir las preguntas de la clase en XML de Moodle"},
        {"--gift", true, false, [](Request& r, const std::string& v) { return SetText(r.classes.giftPath, v); },
         "FILE.txt", "with --class: write the class's questions as GIFT",
         "con --class: escribir las preguntas de la clase en formato GIFT"},
        {"--qti", true, false, [](Request& r, const std::string& v) { return SetText(r.classes.qtiPath, v); },
         "FILE.zip", "with --class: write the class's questions as a QTI 2.1 content package",
         "con --class: escribir las preguntas de la clase como paquete de contenido QTI 2.1"},
        {"--fit", true, false, [](Request& r, const std::string& v) { return SetText(r.fit.path, v); },
         "DATA.csv",
         "fit --model (nrtl, wilson, uniquac, vanlaar or margules; default nrtl) to measured points (x,y,T_K "
         "at \"# pressure_kPa\", or x,y,P_kPa or x,y at \"# temperature_K\", with \"# components: A, B\"): "
         "the consistency tests, the parameters with their standard errors and the residuals",
         "ajustar --model (nrtl, wilson, uniquac, vanlaar o margules; por omisión nrtl) a puntos medidos "
         "(x,y,T_K a \"# pressure_kPa\", o x,y,P_kPa o x,y a \"# temperature_K\", con \"# components: A, "
         "B\"): las pruebas de consistencia, los parámetros con sus errores típicos y los residuos"},
        {"--objective", true, false,
         [](Request& r, const std::string& v) { return SetFitObjective(r.fit, v); },
         "least-squares|maximum-likelihood", "with --fit: the objective of the regression",
         "con --fit: el objetivo de la regresión"},
        {"--fit-alpha", false, false, [](Request& r, const std::string&) { return SetFlag(r.fit.fitAlpha); },
         "", "with --fit and NRTL: fit alpha too (else 0.3)",
         "con --fit y NRTL: ajustar también alfa (si no, 0,3)"},
        {"--batch", true, false, [](Request& r, const std::string& v) { return SetText(r.batch.name, v); },
         "FILE",
         "batch distillation from a JSON input file (- for standard input): simple, at constant reflux or at "
         "constant distillate composition; only --json, --lang, --decimal, --svg (the McCabe-Thiele diagram of the "
         "run's end), --svg-curves and --size go with it",
         "destilación discontinua de un archivo JSON de entrada (- para la entrada estándar): simple, a "
         "reflujo constante o a composición del destilado constante; solo la acompañan --json, --lang, --decimal, "
         "--svg (el diagrama de McCabe-Thiele del final de la operación), --svg-curves y --size"},
        {"--sizing", false, false, [](Request& r, const std::string&) { return SetFlag(r.sizing.sizing); },
         "",
         "add the sizing and cost of the column: real trays from an efficiency, Fair's flooding diameter, "
         "height, pressure drop, purchase costs, utilities, the total annual cost against R/Rmin and its "
         "optimum; the fluid from components (--system, a case saved with it) or typed with --sizing-option",
         "añadir el dimensionado y el coste de la columna: platos reales según una eficiencia, diámetro por "
         "inundación de Fair, altura, pérdida de carga, costes de compra, servicios, el coste anual total "
         "frente a R/Rmin y su óptimo; el fluido de los componentes (--system, un caso guardado con ellos) o "
         "escrito con --sizing-option"},
        {"--sizing-option", true, false,
         [](Request& r, const std::string& v) { return SetSizingOption(r.sizing, v); }, "KEY=VALUE",
         "a choice of the sizing, as the window's fields (repeatable): efficiency=oconnell|duss-taylor, "
         "fit=digitised|lygeros, tray=sieve|valve|bubble-cap, flood-fraction, foaming, hole-area, "
         "tray-spacing "
         "[m], diameter-step [m], top-allowance [m], sump-allowance [m], weir-height [mm], hole-diameter "
         "[mm], "
         "cost-index, installation, payback [years], hours, steam-price [$/GJ], water-price [$/GJ], "
         "condenser-u, reboiler-u [kW/(m2 K)], condenser-dt, reboiler-dt [K]; typed properties: feed-flow "
         "[kmol/h], rho-l, rho-v [kg/m3], mu-l [mPa s], sigma [mN/m], mass-a, mass-b [kg/kmol], latent-heat "
         "[kJ/kmol], pressure [kPa]",
         "una elección del dimensionado, como los campos de la ventana (se puede repetir): "
         "efficiency=oconnell|duss-taylor, fit=digitised|lygeros, tray=sieve|valve|bubble-cap, "
         "flood-fraction, foaming, hole-area, tray-spacing [m], diameter-step [m], top-allowance [m], "
         "sump-allowance [m], weir-height [mm], hole-diameter [mm], cost-index, installation, payback "
         "[años], "
         "hours, steam-price [$/GJ], water-price [$/GJ], condenser-u, reboiler-u [kW/(m2 K)], condenser-dt, "
         "reboiler-dt [K]; propiedades escritas: feed-flow [kmol/h], rho-l, rho-v [kg/m3], mu-l [mPa s], "
         "sigma [mN/m], mass-a, mass-b [kg/kmol], latent-heat [kJ/kmol], pressure [kPa]"},
        {"--units", true, false, [](Request& r, const std::string& v) { return SetSizingUnits(r.sizing, v); },
         "si|us", "units of the sizing's numbers: SI (default) or ft, in, psi, lb, gpm, Btu",
         "unidades de los números del dimensionado: SI (por omisión) o ft, in, psi, lb, gpm, Btu"},
    };
    return options;
}

const Option* FindOption(std::string_view name) {
    for (const Option& o : Options())
        if (o.name == name) return &o;
    return nullptr;
}

bool Request::Given(std::string_view option) const {
    return std::find(given.begin(), given.end(), option) != given.end();
}

namespace {

std::optional<int> PictureSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 50 || value > 10000)
        return std::nullopt;
    return value;
}

// The extension of the path's last component, in lower case ("" when it has none).
std::string ExtensionOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return {};
    std::string extension = name.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

} // namespace

std::optional<std::string> CheckPictureExtensions(const CasePictures& pictures, const std::string& lang) {
    struct Picture {
        const char* option;
        const std::string& path;
        const char* extension;
        const char* english; // what the option writes
        const char* spanish;
    };
    for (const Picture& p :
         {Picture{"--png", pictures.pngPath, "png", "a PNG image", "una imagen PNG"},
          Picture{"--svg", pictures.svgPath, "svg", "an SVG drawing", "un dibujo SVG"},
          Picture{"--svg-curves", pictures.svgCurvesPath, "svg", "an SVG drawing", "un dibujo SVG"}}) {
        const std::string found = ExtensionOf(p.path);
        if (p.path.empty() || found.empty() || found == p.extension) continue;
        const std::string option = std::string("zorvek-cli: ") + p.option;
        if (lang == "ESP")
            return option + " escribe " + p.spanish + " y " + p.path + " termina en ." + found +
                   ": use un nombre ." + p.extension;
        return option + " writes " + p.english + " and " + p.path + " ends in ." + found + ": use a ." +
               p.extension + " name";
    }
    return std::nullopt;
}

std::optional<std::string> ParsePictureSize(const std::string& text, CasePictures& pictures) {
    const size_t x = text.find_first_of("xX");
    const std::optional<int> width =
        x == std::string::npos ? std::nullopt : PictureSide(std::string_view(text).substr(0, x));
    const std::optional<int> height =
        x == std::string::npos ? std::nullopt : PictureSide(std::string_view(text).substr(x + 1));
    if (!width || !height) return "--size takes WxH, each from 50 to 10000 pixels (e.g. 1600x1600)";
    pictures.width = *width;
    pictures.height = *height;
    return std::nullopt;
}

std::optional<std::string> RequestFromJson(const json::Value& object, Request& request,
                                           std::map<std::string, std::string, std::less<>>& files) {
    if (!object.IsObject())
        return std::string("request: expected an object, found ") + json::KindName(object.kind());
    for (const auto& [key, value] : object.Members()) {
        const std::string where = "request: " + key;
        if (key == "files") {
            if (!value.IsObject()) return where + ": expected an object of file names and texts";
            for (const auto& [name, text] : value.Members()) {
                if (!text.IsString()) return where + "." + name + ": expected the file's text, a string";
                files[name] = text.AsString();
            }
            continue;
        }
        const Option* option = FindOption("--" + key);
        if (option == nullptr) return "request: unknown key " + key;
        if (option->cliOnly) return where + ": pictures, printed pages and reports are written by zorvek-cli";
        // The options given again and again: one "KEY=VALUE" each, one record each.
        if ((key == "sizing-option" || key == "grade") && value.IsArray()) {
            for (const json::Value& item : value.Items()) {
                if (!item.IsString())
                    return where +
                           (key == "grade" ? ": expected file names" : ": expected strings \"KEY=VALUE\"");
                if (auto error = option->apply(request, item.AsString())) return where + ": " + *error;
            }
            request.given.push_back("--" + key);
            continue;
        }
        if ((key == "column" || key == "batch") && value.IsObject()) {
            (key == "column" ? request.column : request.batch).value = value;
            request.given.push_back("--" + key);
            continue;
        }
        std::string text;
        if (option->takesValue) {
            if (!value.IsString())
                return where + ": expected a string (the text typed after --" + key + "), found " +
                       json::KindName(value.kind());
            text = value.AsString();
        } else {
            if (!value.IsBool())
                return where + ": expected true or false, found " + json::KindName(value.kind());
            if (!value.AsBool()) continue; // a flag not given
        }
        if (auto error = option->apply(request, text)) return where + ": " + *error;
        request.given.push_back("--" + key);
    }
    return std::nullopt;
}

} // namespace zorvek::api
