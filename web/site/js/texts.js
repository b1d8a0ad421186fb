// Every text the page shows of its own, in Spanish and English (the results, messages and reasons come
// from the module in the language asked for). The entry panel's wording is the desktop window's.
const texts = {
    title: ['ZORVEK: diseño de columnas de destilación por el método McCabe-Thiele',
        'ZORVEK: distillation column design by the McCabe-Thiele method'],
    loading: ['Cargando ZORVEK…', 'Loading ZORVEK…'],
    loadFailed: ['ZORVEK no ha podido cargarse en este navegador: ', 'ZORVEK could not be loaded in this browser: '],
    engineRestarted: ['El cálculo se ha interrumpido y se ha reiniciado; el caso se conserva.',
        'The calculation was interrupted and restarted; the case is kept.'],
    // Menus and modes
    file: ['Archivo', 'File'],
    open: ['Abrir caso…', 'Open case…'],
    save: ['Guardar caso', 'Save case'],
    link: ['Copiar enlace al caso', 'Copy link to the case'],
    linkCopied: ['Enlace copiado: ', 'Link copied: '],
    linkShown: ['Enlace al caso (cópielo): ', 'Link to the case (copy it): '],
    print: ['Imprimir', 'Print'],
    language: ['Idioma', 'Language'],
    decimal: ['Separador decimal', 'Decimal separator'],
    comma: ['[ , ] Coma', '[ , ] Comma'],
    point: ['[ . ] Punto', '[ . ] Point'],
    modeDesign: ['Diseño', 'Design'],
    modeSolution: ['Solución', 'Solution'],
    modeAnalysis: ['Análisis', 'Analysis'],
    modeColumn: ['Columna general', 'General column'],
    modeBatch: ['Discontinua', 'Batch'],
    modeExercise: ['Ejercicios', 'Exercises'],
    modeSolutionTip: ['Solución razonada', 'Worked solution'],
    modeBatchTip: ['Destilación discontinua', 'Batch distillation'],
    modeExerciseTip: ['Modo ejercicio', 'Exercise mode'],
    // Entry panel
    equilibrium: ['Equilibrio líquido-vapor:', 'Vapor-liquid equilibrium:'],
    modelAlpha: ['Volatilidad relativa', 'Relative volatility'],
    modelTable: ['Tabla', 'VLE Table'],
    modelComponents: ['Componentes', 'Components'],
    alpha: ['Alfa =', 'Alpha ='],
    q: ['Estado térmico: Parámetro q', 'Thermal state: Parameter q'],
    feedTemperature: ['Temperatura de la alimentación', 'Feed temperature'],
    feedBy: ['Alimentación dada por', 'Feed given by'],
    zf: ['Fracción molar alimentación', 'Mole fraction in feed'],
    xd: ['Fracción molar destilado', 'Mole fraction in distillate'],
    xb: ['Fracción molar fondos', 'Mole fraction in bottoms'],
    r: ['Relación de reflujo', 'Reflux ratio'],
    e: ['Eficiencia de plato global', 'Overall plate efficiency'],
    nameA: ['Especie más volátil:', 'Most volatile component'],
    nameB: ['Especie menos volátil:', 'Less volatile component'],
    system: ['Componentes (A/B)', 'Components (A/B)'],
    pressure: ['Presión', 'Pressure'],
    vleModel: ['Modelo de actividad', 'Activity model'],
    tableRows: ['Puntos x y de la tabla (uno por línea)', 'Points x y of the table (one per line)'],
    calculate: ['Calcular', 'Calculate'],
    clear: ['Borrar', 'Clear'],
    // Results
    results: ['Resultados', 'Results'],
    rmin: ['Relación de reflujo mínima', 'Minimum reflux ratio'],
    qLine: ['Recta q', 'q-line'],
    enrichingLine: ['Recta de enriquecimiento', 'Enriching line'],
    exhaustingLine: ['Recta de agotamiento', 'Exhausting line'],
    qPoint: ['Punto q', 'Point q'],
    pinchPoint: ['Punto de contacto', 'Pinch point'],
    feedPlate: ['Nº del plato alimentación (contando desde arriba)', 'Number of the feed plate (from top)'],
    plates: ['Nº de platos teóricos (contando el rehervidor)', 'Number of theoretical plates (with reboiler)'],
    why: ['¿Por qué?', 'Why?'],
    stages: ['Escalones', 'Stages'],
    equilibriumPoints: ['Equilibrio', 'Equilibrium'],
    notes: ['Notas', 'Notes'],
    diagramPending: ['El caso no llega al cálculo: no hay diagrama.', 'The case does not reach the calculation: there is no diagram.'],
    solutionPending: ['La solución razonada se muestra cuando el caso está resuelto.',
        'The worked solution is shown once the case is solved.'],
    markerBottoms: ['Fondos (xb): arrastre para cambiarlo', 'Bottoms (xb): drag to change it'],
    markerQPoint: ['Punto q: arrastre para cambiar q y R', 'Point q: drag to change q and R'],
    markerDistillate: ['Destilado (xd): arrastre para cambiarlo', 'Distillate (xd): drag to change it'],
    markerFeed: ['Alimentación (zf): arrastre para cambiarla', 'Feed (zf): drag to change it'],
    // Tooltips: the ranges, as the desktop's
    tipAlpha: ['Volatilidad relativa: alfa > 1', 'Relative volatility: alpha > 1'],
    tipQ: ['Parámetro q: cualquier número (q = 0 vapor saturado, q = 1 líquido saturado)',
        'Parameter q: any number (q = 0 saturated vapor, q = 1 saturated liquid)'],
    tipZf: ['Fracción molar en alimentación: 0 < zF < 1, con xB < zF < xD',
        'Mole fraction in feed: 0 < zF < 1, with xB < zF < xD'],
    tipXd: ['Fracción molar en destilado: zF < xD < 1', 'Mole fraction in distillate: zF < xD < 1'],
    tipXb: ['Fracción molar en fondos: 0 < xB < zF', 'Mole fraction in bottoms: 0 < xB < zF'],
    tipR: ['Relación de reflujo R = L/D: R > Rmin (mayor que la mínima)',
        'Reflux ratio R = L/D: R > Rmin (above the minimum)'],
    tipE: ['Eficiencia de plato global: 0 < E ≤ 1', 'Overall plate efficiency: 0 < E ≤ 1'],
    tipFeedTemperature: ['Temperatura en K, o en °C seguida de C (20C)', 'Temperature in K, or in °C followed by C (20C)'],
    // Analysis
    analysisTitle: ['Análisis de la columna', 'Column analysis'],
    rminTrue: ['Relación de reflujo mínima real', 'True minimum reflux ratio'],
    pinch: ['Punto de contacto', 'Pinch'],
    pinchQLine: ['en la recta q', 'on the q-line'],
    pinchTangent: ['tangente', 'tangent'],
    nmin: ['Etapas mínimas (reflujo total)', 'Minimum stages (total reflux)'],
    nminFenske: ['Etapas mínimas (Fenske)', 'Minimum stages (Fenske)'],
    murphree: ['Eficiencia de Murphree', 'Murphree efficiency'],
    rnCurve: ['Curva R-N', 'R-N curve'],
    rnR: ['R', 'R'],
    rnN: ['N', 'N'],
    azeotropes: ['Azeótropos', 'Azeotropes'],
    none: ['ninguno', 'none'],
    rnChart: ['Etapas frente a reflujo (curva R-N)', 'Stages against reflux (R-N curve)'],
    rnChartHint: ['Pulse en la gráfica para tomar ese R.', 'Click the chart to take that R.'],
    overlays: ['Dibujar sobre el diagrama de diseño', 'Draw over the design diagram'],
    overlayMinimum: ['Recta de reflujo mínimo real', 'True minimum reflux line'],
    overlayTotal: ['Escalera a reflujo total', 'Total-reflux staircase'],
    overlayMurphree: ['Curva de pseudoequilibrio de Murphree y su escalera', 'Murphree pseudo-equilibrium curve and staircase'],
    // Files
    openFailed: ['No se ha podido leer el archivo: ', 'The file could not be read: '],
    caseOpened: ['Caso abierto: ', 'Case opened: '],
    caseSaved: ['Caso guardado: ', 'Case saved: '],
    // Exercise
    exerciseCode: ['Código del ejercicio', 'Exercise code'],
    exerciseStart: ['Empezar', 'Start'],
    exerciseNew: ['Ejercicio nuevo de nivel', 'New exercise of level'],
    answer: ['Respuesta', 'Answer'],
    grade: ['Corregir', 'Grade'],
    rightAnswer: [': la respuesta es ', ': the answer is '],
    hint: ['Pista', 'Hint'],
    showStep: ['Hacer el paso', 'Do the step'],
    undo: ['Deshacer', 'Undo'],
    redo: ['Rehacer', 'Redo'],
    undoKey: ['Deshacer el último paso (Ctrl+Z)', 'Undo the last step (Ctrl+Z)'],
    redoKey: ['Rehacer el paso deshecho (Ctrl+Y)', 'Redo the step undone (Ctrl+Y)'],
    exerciseDiagram: ['Diagrama de la construcción: pulse donde va el paso siguiente',
        'Construction diagram: press where the next step goes'],
    // Column and batch
    columnInput: ['Como JSON (el de zorvek-cli --column)', 'As JSON (as zorvek-cli --column reads it)'],
    batchInput: ['Como JSON (el de zorvek-cli --batch)', 'As JSON (as zorvek-cli --batch reads it)'],
    formApplyJson: ['Aplicar el JSON', 'Apply the JSON'],
    formEquilibrium: ['Equilibrio:', 'Equilibrium:'],
    formPanelEquilibrium: ['Tomar el del panel', 'Take the panel’s'],
    formTablePoints: ['tabla de %1 puntos', 'table of %1 points'],
    formNotNumber: ['No es un número:', 'Not a number:'],
    // The column's form: the desktop column dialog's wording
    formCondenser: ['Condensador:', 'Condenser:'],
    formReboiler: ['Rehervidor:', 'Reboiler:'],
    formTotal: ['total', 'total'],
    formCondenserPartial: ['parcial (un piso)', 'partial (a stage)'],
    formCondenserNone: ['ninguno (columna de agotamiento)', 'none (stripping column)'],
    formReboilerPartial: ['parcial (un piso)', 'partial (a stage)'],
    formSteam: ['vapor directo', 'open steam'],
    formReboilerNone: ['ninguno (columna de enriquecimiento)', 'none (enriching column)'],
    formCalculation: ['Cálculo', 'Calculation'],
    formDesign: ['Diseño (xD y xB dados)', 'Design (xD and xB given)'],
    formRating: ['Simulación (pisos y D dados)', 'Rating (stages and D given)'],
    formXd: ['Fracción molar destilado xD', 'Mole fraction in distillate xD'],
    formXb: ['Fracción molar fondos xB', 'Mole fraction in bottoms xB'],
    formR: ['Relación de reflujo R', 'Reflux ratio R'],
    formRoverRmin: ['R / Rmin', 'R / Rmin'],
    formBoilup: ['Razón de vaporización V/B', 'Boil-up ratio V/B'],
    formStages: ['Pisos:', 'Stages:'],
    formD: ['D:', 'D:'],
    formFeeds: ['Alimentaciones', 'Feeds'],
    formDraws: ['Extracciones laterales', 'Side draws'],
    formF: ['F', 'F'],
    formZ: ['z', 'z'],
    formQ: ['q', 'q'],
    formStageOrBest: ['piso (u óptima)', 'stage (or best)'],
    formBest: ['óptima', 'best'],
    formStage: ['piso', 'stage'],
    formPhase: ['fase', 'phase'],
    formLiquid: ['líquido', 'liquid'],
    formVapour: ['vapor', 'vapour'],
    formComposition: ['composición', 'composition'],
    formAddFeed: ['Añadir alimentación', 'Add a feed'],
    formAddDraw: ['Añadir extracción', 'Add a draw'],
    remove: ['Quitar', 'Remove'],
    // The batch form: the desktop batch window's wording
    formCharge: ['Carga W0 (mol)', 'Charge W0 (mol)'],
    formX0: ['Fracción molar de A, x0', 'Mole fraction of A, x0'],
    formMode: ['Operación', 'Operation'],
    formModeSimple: ['Destilación simple (Rayleigh)', 'Simple distillation (Rayleigh)'],
    formModeConstantR: ['Columna a reflujo constante', 'Column at constant reflux ratio'],
    formModeConstantXd: ['Columna a composición del destilado constante', 'Column at constant distillate composition'],
    formBatchStages: ['Etapas N (con el rehervidor)', 'Stages N (still included)'],
    formBatchR: ['Relación de reflujo R = L/D', 'Reflux ratio R = L/D'],
    formBatchXd: ['Composición del destilado xD', 'Distillate composition xD'],
    formStop: ['Parar cuando', 'Stop when'],
    formStopXw: ['el rehervidor llegue a xW =', 'the still reaches xW ='],
    formStopW: ['queden en el rehervidor W =', 'the still holds W ='],
    formStopFraction: ['se haya destilado D/W0 =', 'the fraction distilled is D/W0 ='],
    formStopXdavg: ['el destilado medio llegue a xD,med =', 'the average distillate is xD,avg ='],
    formStopRmax: ['el reflujo llegue a R =', 'the reflux ratio reaches R ='],
    formBoilupRate: ['Caudal de vapor V (mol/h)', 'Boil-up rate V (mol/h)'],
    formOptional: ['opcional, para los tiempos', 'optional, for the times'],
    exampleTwoFeeds: ['Ejemplo: dos alimentaciones y una extracción lateral', 'Example: two feeds and a side draw'],
    exampleSteam: ['Ejemplo: condensador parcial y vapor directo', 'Example: partial condenser and open steam'],
    exampleRating: ['Ejemplo: evaluación de 12 etapas', 'Example: rating 12 stages'],
    exampleConstantR: ['Ejemplo: reflujo constante', 'Example: constant reflux'],
    exampleConstantXd: ['Ejemplo: destilado de composición constante', 'Example: constant distillate composition'],
    exampleRayleigh: ['Ejemplo: destilación simple (Rayleigh)', 'Example: simple distillation (Rayleigh)'],
    batchMoment: ['Momento de la operación', 'Moment of the run'],
    batchDiagram: ['Diagrama de McCabe-Thiele del momento elegido', 'McCabe-Thiele diagram of the chosen moment'],
    batchCurves: ['Curvas de la operación', 'Curves of the run'],
    batchAxis: ['Eje horizontal:', 'Horizontal axis:'],
    batchAxisFraction: ['Fracción destilada D/W0', 'Fraction distilled D/W0'],
    batchAxisTime: ['Tiempo (h)', 'Time (h)'],
};

let language = 'ENG';

export function setLanguage(lang) {
    language = lang === 'ESP' ? 'ESP' : 'ENG';
}

export function currentLanguage() {
    return language;
}

// The text of id in the current language ("" for an unknown id, so a slip shows nothing wrong).
export function t(id) {
    const pair = texts[id];
    if (!pair) return '';
    return language === 'ESP' ? pair[0] : pair[1];
}

// Every element with data-text="id" shows that text; data-tip="id" its tooltip.
export function applyTexts(root) {
    for (const element of root.querySelectorAll('[data-text]')) element.textContent = t(element.dataset.text);
    for (const element of root.querySelectorAll('[data-tip]')) element.title = t(element.dataset.tip);
    for (const element of root.querySelectorAll('[data-label]'))
        element.setAttribute('aria-label', t(element.dataset.label));
    document.documentElement.lang = language === 'ESP' ? 'es' : 'en';
    document.title = t('title');
}

export const textIds = Object.keys(texts);
export function bothLanguages(id) {
    return texts[id];
}
