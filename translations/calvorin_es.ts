<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>calc</name>
    <message>
        <source>ADVISORY : Not a valid numeric value.</source>
        <translation>AVISO : No es un valor numérico válido.</translation>
    </message>
    <message>
        <source>ADVISORY : Unable to convert term to numeric.</source>
        <translation>AVISO : No se puede convertir el plazo en un número.</translation>
    </message>
    <message>
        <source>ADVISORY : Loan amount resulted to zero.</source>
        <translation>AVISO : El monto del préstamo resultó ser cero.</translation>
    </message>
    <message>
        <source>ADVISORY : This amount must be from 0 to 1,000,000,000.</source>
        <translation>AVISO : Esta cantidad debe estar entre 0 y 1,000,000,000.</translation>
    </message>
    <message>
        <source>ADVISORY : The payments never pay off the loan.</source>
        <translation>AVISO : Los pagos nunca saldan el préstamo.</translation>
    </message>
    <message>
        <source>ADVISORY : The schedule would run past December 9999.</source>
        <translation>AVISO : La tabla de amortización iría más allá de diciembre de 9999.</translation>
    </message>
    <message>
        <source>ADVISORY : The monthly budget must be more than zero.</source>
        <translation>AVISO : El presupuesto mensual debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>ADVISORY : No loan amount has a monthly payment within this budget.</source>
        <translation>AVISO : Ningún monto de préstamo tiene un pago mensual dentro de este presupuesto.</translation>
    </message>
    <message>
        <source>ADVISORY : This budget reaches beyond the largest loan amount that can be computed.</source>
        <translation>AVISO : Este presupuesto supera el mayor monto de préstamo que se puede calcular.</translation>
    </message>
    <message>
        <source>ADVISORY : No records to process</source>
        <translation>AVISO : No hay registros que procesar</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Cálculo de punto flotante no válido</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de punto flotante</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en punto flotante</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Monto</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Interés</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Montly Payment</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Specified Month</source>
        <translation>Mes indicado</translation>
    </message>
    <message>
        <source>Specified Date</source>
        <translation>Fecha indicada</translation>
    </message>
    <message>
        <source>Down Payment</source>
        <translation>Pago inicial</translation>
    </message>
    <message>
        <source>Trade-in Value</source>
        <translation>Auto que entrega</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Impuesto (%)</translation>
    </message>
    <message>
        <source>per Month</source>
        <translation>en meses</translation>
    </message>
    <message>
        <source>per Year</source>
        <translation>en años</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source>Rebate</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Trade-in Owed</source>
        <translation>Lo que aún debe</translation>
    </message>
    <message>
        <source>Taxable Fees</source>
        <translation>Cargos con impuesto</translation>
    </message>
    <message>
        <source>Other Fees</source>
        <translation>Otros cargos</translation>
    </message>
    <message>
        <source>Loan Fee</source>
        <translation>Cargo del prestamista</translation>
    </message>
    <message>
        <source>Tax Base</source>
        <translation>Base del impuesto</translation>
    </message>
    <message>
        <source>Tax and Fees</source>
        <translation>Impuesto y cargos</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Less Trade-in</source>
        <translation>Menos el auto que entrega</translation>
    </message>
    <message>
        <source>Less Trade-in and Rebate</source>
        <translation>Menos el auto que entrega y el descuento</translation>
    </message>
    <message>
        <source> months to pay</source>
        <translation> meses a pagar</translation>
    </message>
</context>
<context>
    <name>output::DesignerCanvas</name>
    <message>
        <source>Band Height</source>
        <translation>Altura de la banda</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>output::Printing</name>
    <message>
        <source>Printing cannot be loaded: %1</source>
        <translation>No se puede cargar la impresión: %1</translation>
    </message>
</context>
<context>
    <name>output::PropertyPanel</name>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>as the table shows it</source>
        <translation>como lo muestra la tabla</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Componente</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Display format</source>
        <translation>Formato de presentación</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de letra</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Formato de presentación</translation>
    </message>
    <message>
        <source>(none selected)</source>
        <translation>(ninguno seleccionado)</translation>
    </message>
</context>
<context>
    <name>output::ReportDesigner</name>
    <message>
        <source>Report Designer</source>
        <translation>Diseñador de informes</translation>
    </message>
    <message>
        <source>The report layout has changes that are not saved.
Save them to %1?</source>
        <translation>El diseño del informe tiene cambios sin guardar.
¿Guardarlos en %1?</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Designer</source>
        <translation>Diseñador</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Revert to Shipped Layout</source>
        <translation>Volver al diseño original</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Add Data Text</source>
        <translation>Añadir texto de datos</translation>
    </message>
    <message>
        <source>Add Line</source>
        <translation>Añadir línea</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 - not saved</source>
        <translation>%1 - sin guardar</translation>
    </message>
    <message>
        <source>A report holds at most %1 components.</source>
        <translation>Un informe admite como máximo %1 componentes.</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>%1 cannot be written, so your layout is saved in %2. &quot;Show Report&quot; and &quot;Design Report&quot; use it from now on; &quot;Revert to Shipped Layout&quot; in the designer brings the shipped layout back.</source>
        <translation>No se puede escribir en %1, así que su diseño se guarda en %2. «Ver informe» y «Diseñar informe» lo usan a partir de ahora; «Volver al diseño original» en el diseñador recupera el diseño original.</translation>
    </message>
    <message>
        <source>Discard your layout in %1 and use the shipped layout again?</source>
        <translation>¿Descartar su diseño en %1 y volver a usar el diseño original?</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2</source>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
</context>
<context>
    <name>output::ReportLayout</name>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie</translation>
    </message>
</context>
<context>
    <name>output::ReportPreview</name>
    <message>
        <source>Preparing the report...</source>
        <translation>Preparando el informe...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>output::SpreadsheetExport</name>
    <message>
        <source>The workbook could not be saved as &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar el libro como «%1»: %2</translation>
    </message>
    <message>
        <source>No application could open the workbook. It was saved as &quot;%1&quot;.</source>
        <translation>Ninguna aplicación pudo abrir el libro. Se guardó como «%1».</translation>
    </message>
</context>
<context>
    <name>output::TemplateError</name>
    <message>
        <source>line %1, column %2: </source>
        <translation>línea %1, columna %2: </translation>
    </message>
</context>
<context>
    <name>output::message</name>
    <message>
        <source>ADVISORY : Unable to find amortization report file.</source>
        <translation>AVISO : No se encuentra el archivo del informe de amortización.</translation>
    </message>
    <message>
        <source>ADVISORY : Unable to load amortization report file </source>
        <translation>AVISO : No se puede cargar el archivo del informe de amortización </translation>
    </message>
    <message>
        <source>ADVISORY : Unable to save amortization report file </source>
        <translation>AVISO : No se puede guardar el archivo del informe de amortización </translation>
    </message>
</context>
<context>
    <name>window::AboutBox</name>
    <message>
        <source>About Calvorin</source>
        <translation>Acerca de Calvorin</translation>
    </message>
    <message>
        <source>Calvorin %1</source>
        <translation>Calvorin %1</translation>
    </message>
    <message>
        <source>Works out the monthly payment, the interest and the month-by-month schedule of a vehicle loan, and compares loans side by side.</source>
        <translation>Calcula el pago mensual, los intereses y la tabla de amortización mes a mes de un préstamo para un vehículo, y compara préstamos uno al lado del otro.</translation>
    </message>
</context>
<context>
    <name>window::AreaCharts</name>
    <message>
        <source>Amortization chart</source>
        <translation>Gráfico de amortización</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Repayment chart</source>
        <translation>Gráfico de pagos</translation>
    </message>
    <message>
        <source>Repayment</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>1 payment</source>
        <translation>1 pago</translation>
    </message>
    <message>
        <source>%1 payments</source>
        <translation>%1 pagos</translation>
    </message>
    <message>
        <source>%1, %2, %3 to %4</source>
        <translation>%1, %2, de %3 a %4</translation>
    </message>
    <message>
        <source>Principal and interest</source>
        <translation>Capital e intereses</translation>
    </message>
    <message>
        <source>Interest still to pay</source>
        <translation>Intereses pendientes de pago</translation>
    </message>
</context>
<context>
    <name>window::CalculatorWindow</name>
    <message>
        <source>Compute Amortization</source>
        <translation>Calcular amortización</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>¿Eliminar el registro?</translation>
    </message>
    <message>
        <source>Compare Loan</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Additional Payments</source>
        <translation>Pagos adicionales</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Amortization</source>
        <translation>Amortización</translation>
    </message>
    <message>
        <source>Repayment</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>The charts cannot be shown: </source>
        <translation>No se pueden mostrar los gráficos: </translation>
    </message>
    <message>
        <source>Ads Headline</source>
        <translation>Titular del anuncio</translation>
    </message>
    <message>
        <source>Ads Description</source>
        <translation>Descripción del anuncio</translation>
    </message>
    <message>
        <source>Ads URL</source>
        <translation>Dirección del anuncio</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <translation>Tabla de amortización</translation>
    </message>
    <message>
        <source>Excel Format</source>
        <translation>Libro Excel</translation>
    </message>
    <message>
        <source>Show Report</source>
        <translation>Ver informe</translation>
    </message>
    <message>
        <source>Design Report</source>
        <translation>Diseñar informe</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Software Brought To You By:</source>
        <translation>Software ofrecido por:</translation>
    </message>
    <message>
        <source>Loan Ammount</source>
        <translation>Monto del préstamo</translation>
    </message>
    <message>
        <source>Loan Term</source>
        <translation>Plazo del préstamo</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Tasa de interés</translation>
    </message>
    <message>
        <source>Monthly Payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>Total Interest To Be Paid</source>
        <translation>Total de intereses a pagar</translation>
    </message>
    <message>
        <source>Total Payment</source>
        <translation>Pago total</translation>
    </message>
    <message>
        <source>Down Payment</source>
        <translation>Pago inicial</translation>
    </message>
    <message>
        <source>Trade In Value</source>
        <translation>Valor del auto que entrega</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>Impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Oferta</translation>
    </message>
    <message>
        <source>At Signing</source>
        <translation>Al firmar</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Amortization graph</source>
        <translation>Gráfico de amortización</translation>
    </message>
    <message>
        <source>Repayment graph</source>
        <translation>Gráfico de pagos</translation>
    </message>
    <message>
        <source>The inputs changed: these results are out of date</source>
        <translation>Los datos cambiaron: estos resultados están desactualizados</translation>
    </message>
    <message>
        <source>Loan inputs</source>
        <translation>Datos del préstamo</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Additional payments</source>
        <translation>Pagos adicionales</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1 panel</source>
        <translation>Panel %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Monto del préstamo</translation>
    </message>
    <message>
        <source>Loan term</source>
        <translation>Plazo del préstamo</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Tasa de interés</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>Total interest to be paid</source>
        <translation>Total de intereses a pagar</translation>
    </message>
    <message>
        <source>Total payment</source>
        <translation>Pago total</translation>
    </message>
    <message>
        <source>Down payment</source>
        <translation>Pago inicial</translation>
    </message>
    <message>
        <source>Trade-in value</source>
        <translation>Valor del auto que entrega</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>Loan Amount</source>
        <translation>Monto del préstamo</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Term unit</source>
        <translation>Unidad del plazo</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>Additional monthly payment</source>
        <translation>Pago adicional mensual</translation>
    </message>
    <message>
        <source>Yearly extra payment</source>
        <translation>Pago adicional anual</translation>
    </message>
    <message>
        <source>Yearly extra payment month</source>
        <translation>Mes del pago adicional anual</translation>
    </message>
    <message>
        <source>One-time extra payment</source>
        <translation>Pago adicional único</translation>
    </message>
    <message>
        <source>One-time extra payment date</source>
        <translation>Fecha del pago adicional único</translation>
    </message>
    <message>
        <source>Trade-in Value</source>
        <translation>Valor del auto que entrega</translation>
    </message>
    <message>
        <source>Sales Tax (%)</source>
        <translation>Impuesto sobre las ventas (%)</translation>
    </message>
    <message>
        <source>Rebate</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Amount owed on the trade-in</source>
        <translation>Lo que aún debe del auto que entrega</translation>
    </message>
    <message>
        <source>Taxable fees</source>
        <translation>Cargos con impuesto</translation>
    </message>
    <message>
        <source>Other fees</source>
        <translation>Otros cargos</translation>
    </message>
    <message>
        <source>Loan fee</source>
        <translation>Cargo del prestamista</translation>
    </message>
    <message>
        <source>Sales tax charged on</source>
        <translation>Impuesto sobre las ventas calculado sobre</translation>
    </message>
    <message>
        <source>Tax and fees paid at signing</source>
        <translation>Impuesto y cargos pagados al firmar</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Totals figures</source>
        <translation>Cifras de los totales</translation>
    </message>
    <message>
        <source>The vehicle&apos;s price as typed.</source>
        <translation>El precio del vehículo tal como se escribió.</translation>
    </message>
    <message>
        <source>What is borrowed, after the deal&apos;s additions and deductions, is on Totals: %1.</source>
        <translation>Lo que se pide prestado, después de lo que la oferta suma y resta, está en Totales: %1.</translation>
    </message>
    <message>
        <source>The term as typed, in months.</source>
        <translation>El plazo tal como se escribió, en meses.</translation>
    </message>
    <message>
        <source>The number of payments, fewer with extra payments, is on Totals: %1.</source>
        <translation>El número de pagos, menor con pagos adicionales, está en Totales: %1.</translation>
    </message>
    <message>
        <source>The yearly interest rate as typed.</source>
        <translation>La tasa de interés anual tal como se escribió.</translation>
    </message>
    <message>
        <source>The contract&apos;s annual percentage rate, which counts the loan fee, is on Totals: %1.</source>
        <translation>La tasa de porcentaje anual (APR) del contrato, que cuenta el cargo del prestamista, está en Totales: %1.</translation>
    </message>
    <message>
        <source>The first month&apos;s payment, with any extra payment that falls in it.</source>
        <translation>El pago del primer mes, con cualquier pago adicional que caiga en él.</translation>
    </message>
    <message>
        <source>All the payments together are on Totals: %1.</source>
        <translation>Todos los pagos juntos están en Totales: %1.</translation>
    </message>
    <message>
        <source>The interest of every payment, extra payments counted.</source>
        <translation>Los intereses de todos los pagos, contando los pagos adicionales.</translation>
    </message>
    <message>
        <source>The contract&apos;s finance charge, the interest as scheduled plus the loan fee, is on Totals: %1.</source>
        <translation>El cargo financiero del contrato, los intereses según lo programado más el cargo del prestamista, está en Totales: %1.</translation>
    </message>
    <message>
        <source>The loan amount as typed plus the total interest: not what is paid.</source>
        <translation>El monto del préstamo tal como se escribió más el total de intereses: no lo que se paga.</translation>
    </message>
    <message>
        <source>All the payments, the amount borrowed plus interest, are on Totals: %1.</source>
        <translation>Todos los pagos, el monto prestado más los intereses, están en Totales: %1.</translation>
    </message>
    <message>
        <source>The cash paid towards the vehicle at signing, as typed.</source>
        <translation>El dinero pagado por el vehículo al firmar, tal como se escribió.</translation>
    </message>
    <message>
        <source>All the cash at signing, with the tax and fees paid then, is on Totals: %1.</source>
        <translation>Todo el pago al firmar, con el impuesto y los cargos pagados entonces, está en Totales: %1.</translation>
    </message>
    <message>
        <source>What the dealer pays for the vehicle you trade in, as typed.</source>
        <translation>Lo que el concesionario paga por el auto que entrega, tal como se escribió.</translation>
    </message>
    <message>
        <source>What is still owed on it, which is added to what is borrowed, is on Totals: %1.</source>
        <translation>Lo que aún debe de él, que se suma a lo que se pide prestado, está en Totales: %1.</translation>
    </message>
    <message>
        <source>The sales tax rate as typed, in percent.</source>
        <translation>La tasa del impuesto sobre las ventas tal como se escribió, en porcentaje.</translation>
    </message>
    <message>
        <source>The sales tax as an amount is on Totals: %1.</source>
        <translation>El impuesto sobre las ventas como monto está en Totales: %1.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Results out of date</source>
        <translation>Resultados desactualizados</translation>
    </message>
</context>
<context>
    <name>window::CompareDealsWindow</name>
    <message>
        <source>Loan %1</source>
        <translation>Préstamo %1</translation>
    </message>
    <message>
        <source>%1
(out of date)</source>
        <translation>%1
(desactualizado)</translation>
    </message>
    <message>
        <source>No calculator window has computed a loan yet.</source>
        <translation>Ninguna ventana de cálculo ha calculado aún un préstamo.</translation>
    </message>
    <message>
        <source>Compare Deals</source>
        <translation>Comparar ofertas</translation>
    </message>
    <message>
        <source>Deals side by side</source>
        <translation>Ofertas una al lado de otra</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copiar tabla</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export Deals as CSV</source>
        <translation>Exportar ofertas como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Print Deals</source>
        <translation>Imprimir ofertas</translation>
    </message>
    <message>
        <source>%1 is the only deal: compute a loan in another window to compare it.</source>
        <translation>%1 es la única oferta: calcule un préstamo en otra ventana para compararla.</translation>
    </message>
    <message>
        <source>%1 is the cheapest deal; how much less it costs than %2 is too large to show in cents.</source>
        <translation>%1 es la oferta más barata; cuánto menos cuesta que %2 es demasiado para mostrarlo en centavos.</translation>
    </message>
    <message>
        <source>%1 is the cheapest deal, at the same total cost as %2.</source>
        <translation>%1 es la oferta más barata, con el mismo costo total que %2.</translation>
    </message>
    <message>
        <source>%1 is the cheapest deal: it costs %2 less than the next, %3.</source>
        <translation>%1 es la oferta más barata: cuesta %2 menos que la siguiente, %3.</translation>
    </message>
</context>
<context>
    <name>window::DealTableModel</name>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Rebate</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Cantidad financiada</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasa de interés</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>Tasa de porcentaje anual (APR)</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Plazo (meses)</translation>
    </message>
    <message>
        <source>Monthly payment</source>
        <translation>Pago mensual</translation>
    </message>
    <message>
        <source>Number of payments</source>
        <translation>Número de pagos</translation>
    </message>
    <message>
        <source>Payoff month</source>
        <translation>Mes del último pago</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total de intereses</translation>
    </message>
    <message>
        <source>Cash at signing</source>
        <translation>Pago al firmar</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Costo total</translation>
    </message>
    <message>
        <source>Costs more than the cheapest by</source>
        <translation>Cuesta más que la más barata en</translation>
    </message>
    <message>
        <source>Break-even rate</source>
        <translation>Tasa de equilibrio</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1, the best of its row</source>
        <translation>%1, el mejor de su fila</translation>
    </message>
    <message>
        <source>%1 the best of its row (the least, where less is better)</source>
        <translation>%1 el mejor de su fila (el menor, donde menos es mejor)</translation>
    </message>
    <message>
        <source>cheapest</source>
        <translation>la más barata</translation>
    </message>
</context>
<context>
    <name>window::DisclosureBox</name>
    <message>
        <source>ANNUAL PERCENTAGE RATE</source>
        <translation>TASA DE PORCENTAJE ANUAL (APR)</translation>
    </message>
    <message>
        <source>The cost of your credit as a yearly rate.</source>
        <translation>El costo de su crédito como tasa anual.</translation>
    </message>
    <message>
        <source>FINANCE CHARGE</source>
        <translation>CARGO FINANCIERO</translation>
    </message>
    <message>
        <source>The amount the credit will cost you.</source>
        <translation>La cantidad de dinero que le costará el crédito.</translation>
    </message>
    <message>
        <source>Amount Financed</source>
        <translation>Cantidad financiada</translation>
    </message>
    <message>
        <source>The amount of credit provided to you or on your behalf.</source>
        <translation>La cantidad del crédito que se le otorga a usted o en su nombre.</translation>
    </message>
    <message>
        <source>Total of Payments</source>
        <translation>Total de pagos</translation>
    </message>
    <message>
        <source>The amount you will have paid after you have made all payments as scheduled.</source>
        <translation>La cantidad que habrá pagado después de hacer todos los pagos según lo programado.</translation>
    </message>
    <message>
        <source>As on the contract, for the payments as scheduled, without extra payments</source>
        <translation>Como en el contrato, para los pagos según lo programado, sin pagos adicionales</translation>
    </message>
    <message>
        <source>The yearly rate at which the payments as scheduled repay the amount financed: with a loan fee, above the interest rate.</source>
        <translation>La tasa anual a la que los pagos según lo programado devuelven la cantidad financiada: con un cargo del prestamista, mayor que la tasa de interés.</translation>
    </message>
    <message>
        <source>The interest of the payments as scheduled plus the loan fee: the total of payments less the amount financed.</source>
        <translation>Los intereses de los pagos según lo programado más el cargo del prestamista: el total de pagos menos la cantidad financiada.</translation>
    </message>
    <message>
        <source>The amount borrowed less the loan fee, as the deal&apos;s last lines show.</source>
        <translation>El monto prestado menos el cargo del prestamista, como muestran las últimas líneas de la oferta.</translation>
    </message>
    <message>
        <source>Every payment as scheduled, without extra payments.</source>
        <translation>Todos los pagos según lo programado, sin pagos adicionales.</translation>
    </message>
</context>
<context>
    <name>window::FieldTips</name>
    <message>
        <source>The vehicle&apos;s price: the amount financed is this price less the rebate, the down payment and the trade-in, plus what is still owed on the trade-in and, unless paid at signing, the sales tax and the fees.</source>
        <translation>El precio del vehículo: la cantidad financiada es este precio menos el descuento, el pago inicial y el valor del auto que entrega, más lo que aún debe de ese auto y, salvo que se paguen al firmar, el impuesto sobre las ventas y los cargos.</translation>
    </message>
    <message>
        <source>The yearly interest rate in percent (6 for 6%): each month&apos;s interest is what is still owed times a twelfth of it.</source>
        <translation>La tasa de interés anual en porcentaje (6 para un 6 %): los intereses de cada mes son lo que aún se debe por la doceava parte de ella.</translation>
    </message>
    <message>
        <source>How long the loan runs, in months or in years as the list beside it says: the level monthly payment repays the amount financed in that many months.</source>
        <translation>Cuánto dura el préstamo, en meses o en años según la lista de al lado: el pago mensual fijo devuelve la cantidad financiada en ese número de meses.</translation>
    </message>
    <message>
        <source>Whether the term counts months or years: a term of 4 &quot;per Year&quot; is 48 monthly payments.</source>
        <translation>Si el plazo cuenta meses o años: un plazo de 4 «en años» son 48 pagos mensuales.</translation>
    </message>
    <message>
        <source>The day the loan starts: the first payment falls one month later, and another every month after it.</source>
        <translation>El día en que empieza el préstamo: el primer pago cae un mes después, y otro cada mes a partir de entonces.</translation>
    </message>
    <message>
        <source>An extra amount added to every monthly payment, which pays the loan off sooner and saves interest.</source>
        <translation>Un monto adicional que se suma a cada pago mensual, con el que el préstamo se salda antes y se ahorran intereses.</translation>
    </message>
    <message>
        <source>An extra amount paid once a year: it is added to the payment that falls in the month chosen beside it, every year of the loan.</source>
        <translation>Un monto adicional que se paga una vez al año: se suma al pago que cae en el mes elegido al lado, todos los años del préstamo.</translation>
    </message>
    <message>
        <source>The month of the year whose payment takes the yearly extra amount.</source>
        <translation>El mes del año cuyo pago recibe el monto adicional anual.</translation>
    </message>
    <message>
        <source>A one-time extra amount, added to the single payment that falls in the month and year of the date beside it.</source>
        <translation>Un monto adicional único, que se suma al único pago que cae en el mes y el año de la fecha de al lado.</translation>
    </message>
    <message>
        <source>When the one-time extra amount is paid: only the month and year count, and a month with no payment of the loan adds nothing.</source>
        <translation>Cuándo se paga el monto adicional único: solo cuentan el mes y el año, y un mes sin pago del préstamo no suma nada.</translation>
    </message>
    <message>
        <source>Cash paid towards the vehicle at signing, taken off the amount financed.</source>
        <translation>El dinero que se paga por el vehículo al firmar, restado de la cantidad financiada.</translation>
    </message>
    <message>
        <source>What the dealer pays for the vehicle you trade in, taken off the amount financed (and off the taxed amount when &quot;Tax Base&quot; says so).</source>
        <translation>Lo que el concesionario paga por el auto que entrega, restado de la cantidad financiada (y del monto sujeto a impuesto cuando «Base del impuesto» lo indica).</translation>
    </message>
    <message>
        <source>The sales tax rate in percent, charged on the price (less what &quot;Tax Base&quot; on the Deal page takes off) plus the taxable fees, and financed unless paid at signing.</source>
        <translation>La tasa del impuesto sobre las ventas en porcentaje, aplicada al precio (menos lo que resta «Base del impuesto» en la página Oferta) más los cargos con impuesto, y financiada salvo que se pague al firmar.</translation>
    </message>
    <message>
        <source>A cash incentive from the maker or the dealer, taken off the price and so off the amount financed.</source>
        <translation>Un descuento en efectivo del fabricante o del concesionario, restado del precio y, con él, de la cantidad financiada.</translation>
    </message>
    <message>
        <source>What is still owed on the loan of the vehicle you trade in: it is paid off with the new loan, so it is added to the amount financed.</source>
        <translation>Lo que aún debe del préstamo del auto que entrega: se salda con el nuevo préstamo, así que se suma a la cantidad financiada.</translation>
    </message>
    <message>
        <source>Documentation and other fees that the sales tax is charged on, added to the taxed amount; financed unless paid at signing.</source>
        <translation>Cargos de documentación y otros sobre los que se cobra el impuesto sobre las ventas, sumados al monto sujeto a impuesto; financiados salvo que se paguen al firmar.</translation>
    </message>
    <message>
        <source>Title, registration and other fees that bear no sales tax; financed unless paid at signing.</source>
        <translation>Título, registro y otros cargos que no llevan impuesto sobre las ventas; financiados salvo que se paguen al firmar.</translation>
    </message>
    <message>
        <source>The lender&apos;s fee for making the loan, financed unless paid at signing; the contract&apos;s box counts it in the finance charge and the APR.</source>
        <translation>El cargo del prestamista por hacer el préstamo, financiado salvo que se pague al firmar; el recuadro del contrato lo cuenta en el cargo financiero y en la tasa de porcentaje anual (APR).</translation>
    </message>
    <message>
        <source>What the sales tax is charged on: the whole price, the price less the trade-in, or the price less the trade-in and the rebate (the taxable fees are added to each).</source>
        <translation>Sobre qué se cobra el impuesto sobre las ventas: todo el precio, el precio menos el auto que entrega, o el precio menos el auto que entrega y el descuento (los cargos con impuesto se suman en todos los casos).</translation>
    </message>
    <message>
        <source>Checked, the sales tax, the fees and the loan fee are paid in cash at signing; unchecked, they are added to the amount financed.</source>
        <translation>Marcado, el impuesto sobre las ventas, los cargos y el cargo del prestamista se pagan en efectivo al firmar; sin marcar, se suman a la cantidad financiada.</translation>
    </message>
</context>
<context>
    <name>window::FigureLabel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>window::GridCopy</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>window::LoanDocument</name>
    <message>
        <source>Calvorin loans (*.loan)</source>
        <translation>Préstamos de Calvorin (*.loan)</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Abrir préstamo</translation>
    </message>
    <message>
        <source>ADVISORY : Unable to open loan file %1: %2</source>
        <translation>AVISO : No se puede abrir el archivo de préstamo %1: %2</translation>
    </message>
    <message>
        <source>Save Loan As</source>
        <translation>Guardar préstamo como</translation>
    </message>
    <message>
        <source>
The loan was not saved.</source>
        <translation>
El préstamo no se guardó.</translation>
    </message>
    <message>
        <source>ADVISORY : Unable to save loan file %1: %2</source>
        <translation>AVISO : No se puede guardar el archivo de préstamo %1: %2</translation>
    </message>
    <message>
        <source>Loan %1</source>
        <translation>Préstamo %1</translation>
    </message>
    <message>
        <source>%1 is not saved in any file.
Save it?</source>
        <translation>%1 no está guardado en ningún archivo.
¿Guardarlo?</translation>
    </message>
    <message>
        <source>The loan has changes that are not saved.
Save them to %1?</source>
        <translation>El préstamo tiene cambios sin guardar.
¿Guardarlos en %1?</translation>
    </message>
</context>
<context>
    <name>window::ModalBoxes</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>window::ScheduleCsv</name>
    <message>
        <source>Export Schedule as CSV</source>
        <translation>Exportar tabla de amortización como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>ADVISORY : Unable to write %1: %2</source>
        <translation>AVISO : No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>window::ShortcutsBox</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
</context>
<context>
    <name>window::TotalsPage</name>
    <message>
        <source>Amount financed</source>
        <translation>Cantidad financiada</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Impuesto sobre las ventas</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Paid off</source>
        <translation>Mes del último pago</translation>
    </message>
    <message>
        <source>All payments</source>
        <translation>Total pagado</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total de intereses</translation>
    </message>
    <message>
        <source>Total cost of the vehicle</source>
        <translation>Costo total del vehículo</translation>
    </message>
    <message>
        <source>Extra payments save</source>
        <translation>Ahorro por pagos adicionales</translation>
    </message>
    <message>
        <source>Rows were deleted from the grid: these figures are still those of the computation.</source>
        <translation>Se eliminaron filas de la cuadrícula: estas cifras siguen siendo las del cálculo.</translation>
    </message>
    <message>
        <source>What can I afford?</source>
        <translation>¿Cuánto puedo pagar?</translation>
    </message>
    <message>
        <source>Monthly budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Monto del préstamo</translation>
    </message>
    <message>
        <source>Use this amount</source>
        <translation>Usar este monto</translation>
    </message>
    <message>
        <source>Totals by year</source>
        <translation>Totales por año</translation>
    </message>
    <message>
        <source>cannot be told: without them the loan cannot be computed</source>
        <translation>no se puede saber: sin ellos el préstamo no se puede calcular</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1 in interest and %2 month</source>
        <translation>%1 en intereses y %2 mes</translation>
    </message>
    <message>
        <source>%1 in interest and %2 months</source>
        <translation>%1 en intereses y %2 meses</translation>
    </message>
    <message>
        <source>The amount found leaves out the extra payments: with them, the monthly payment is higher.</source>
        <translation>El monto hallado no tiene en cuenta los pagos adicionales: con ellos, el pago mensual es mayor.</translation>
    </message>
    <message>
        <source>The sales tax, borrowed with the loan unless paid at signing</source>
        <translation>El impuesto sobre las ventas, financiado con el préstamo salvo que se pague al firmar</translation>
    </message>
    <message>
        <source>How many monthly payments repay the loan</source>
        <translation>Cuántos pagos mensuales saldan el préstamo</translation>
    </message>
    <message>
        <source>The month of the last payment</source>
        <translation>El mes del último pago</translation>
    </message>
    <message>
        <source>The interest in all the payments</source>
        <translation>Los intereses de todos los pagos</translation>
    </message>
    <message>
        <source>What is paid at signing, the trade-in&apos;s equity and all the payments</source>
        <translation>Lo pagado al firmar, el valor neto del auto que entrega y todos los pagos</translation>
    </message>
    <message>
        <source>The interest and the months the extra payments save, against the same loan without them</source>
        <translation>Los intereses y los meses que ahorran los pagos adicionales, frente al mismo préstamo sin ellos</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Rebate</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Trade-in value</source>
        <translation>Valor del auto que entrega</translation>
    </message>
    <message>
        <source>Owed on the trade-in</source>
        <translation>Lo que aún debe</translation>
    </message>
    <message>
        <source>Tax base</source>
        <translation>Base del impuesto</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>Monto sujeto a impuesto</translation>
    </message>
    <message>
        <source>Taxable fees</source>
        <translation>Cargos con impuesto</translation>
    </message>
    <message>
        <source>Other fees</source>
        <translation>Otros cargos</translation>
    </message>
    <message>
        <source>Loan fee</source>
        <translation>Cargo del prestamista</translation>
    </message>
    <message>
        <source>Tax and fees</source>
        <translation>Impuesto y cargos</translation>
    </message>
    <message>
        <source>Out-the-door price</source>
        <translation>Precio final</translation>
    </message>
    <message>
        <source>Cash at signing</source>
        <translation>Pago al firmar</translation>
    </message>
    <message>
        <source>Total cost</source>
        <translation>Costo total</translation>
    </message>
    <message>
        <source>financed</source>
        <translation>financiados</translation>
    </message>
    <message>
        <source>paid at signing</source>
        <translation>pagados al firmar</translation>
    </message>
    <message>
        <source>The deal</source>
        <translation>La oferta</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>Amount borrowed</source>
        <translation>Monto prestado</translation>
    </message>
    <message>
        <source>What the loan lends: the price less the rebate, the down payment and the trade-in, plus what is owed on the trade-in and the tax and fees not paid at signing.</source>
        <translation>Lo que se pide prestado: el precio menos el descuento, el pago inicial y el auto que entrega, más lo que aún debe del auto que entrega y el impuesto y los cargos no pagados al firmar.</translation>
    </message>
    <message>
        <source>Every payment made, extra payments included: the amount borrowed plus all the interest</source>
        <translation>Todos los pagos, incluidos los adicionales: el monto prestado más todos los intereses</translation>
    </message>
    <message>
        <source>The vehicle&apos;s price, as typed in &quot;Loan Amount&quot;.</source>
        <translation>El precio del vehículo, tal como se escribió en «Monto».</translation>
    </message>
    <message>
        <source>The cash incentive of the maker or the dealer, taken off the price.</source>
        <translation>El incentivo en efectivo del fabricante o del concesionario, que se resta del precio.</translation>
    </message>
    <message>
        <source>What the dealer pays for the vehicle you trade in.</source>
        <translation>Lo que el concesionario paga por el auto que entrega.</translation>
    </message>
    <message>
        <source>What is still owed on the trade-in&apos;s own loan, paid off with this one.</source>
        <translation>Lo que aún debe del préstamo del auto que entrega, que se salda con este.</translation>
    </message>
    <message>
        <source>What the sales tax is charged on.</source>
        <translation>Sobre qué se calcula el impuesto sobre las ventas.</translation>
    </message>
    <message>
        <source>The price less what the tax base takes off, plus the taxable fees.</source>
        <translation>El precio menos lo que resta la base del impuesto, más los cargos con impuesto.</translation>
    </message>
    <message>
        <source>The taxable amount times the sales tax rate.</source>
        <translation>El monto sujeto a impuesto por la tasa del impuesto sobre las ventas.</translation>
    </message>
    <message>
        <source>Documentation and other fees that bear sales tax.</source>
        <translation>Cargos de documentación y otros que llevan impuesto sobre las ventas.</translation>
    </message>
    <message>
        <source>Title, registration and other fees without sales tax.</source>
        <translation>Título, registro y otros cargos sin impuesto sobre las ventas.</translation>
    </message>
    <message>
        <source>The lender&apos;s fee for making the loan: a finance charge paid in advance.</source>
        <translation>El cargo del prestamista por otorgar el préstamo: un cargo financiero pagado por adelantado.</translation>
    </message>
    <message>
        <source>Whether the sales tax, the fees and the loan fee are borrowed or paid at signing.</source>
        <translation>Si el impuesto sobre las ventas, los cargos y el cargo del prestamista se financian o se pagan al firmar.</translation>
    </message>
    <message>
        <source>The price less the rebate, plus the sales tax and the fees.</source>
        <translation>El precio menos el descuento, más el impuesto sobre las ventas y los cargos.</translation>
    </message>
    <message>
        <source>The down payment, with the tax and fees when they are paid at signing.</source>
        <translation>El pago inicial, con el impuesto y los cargos cuando se pagan al firmar.</translation>
    </message>
    <message>
        <source>Cash at signing, the trade-in&apos;s equity and all the payments.</source>
        <translation>El pago al firmar, el valor neto del auto que entrega y todos los pagos.</translation>
    </message>
    <message>
        <source>The amount borrowed less the prepaid finance charge: the amount financed the contract&apos;s box states.</source>
        <translation>El monto prestado menos el cargo financiero prepagado: la cantidad financiada que declara el recuadro del contrato.</translation>
    </message>
    <message>
        <source>What you can pay each month: Find looks for the highest loan amount whose first monthly payment stays within it.</source>
        <translation>Lo que puede pagar cada mes: Buscar halla el monto del préstamo más alto cuyo primer pago mensual no lo supera.</translation>
    </message>
    <message>
        <source>Amount to borrow</source>
        <translation>A pedir prestado</translation>
    </message>
    <message>
        <source>The highest loan amount whose first monthly payment stays within the budget, with the loan&apos;s rate, term and deal as typed.</source>
        <translation>El monto del préstamo más alto cuyo primer pago mensual no supera el presupuesto, con la tasa de interés, el plazo y la oferta tal como se escribieron.</translation>
    </message>
    <message>
        <source>What the loan would lend for that loan amount, with the deal as typed.</source>
        <translation>Lo que se pediría prestado por ese monto del préstamo, con la oferta tal como se escribió.</translation>
    </message>
    <message>
        <source>The Summary&apos;s &quot;Total Payment&quot; is the loan amount plus interest, not the amount borrowed.</source>
        <translation>El «Pago total» del Resumen es el monto del préstamo más los intereses, no el monto prestado.</translation>
    </message>
    <message>
        <source>Prepaid finance charge</source>
        <translation>Cargo financiero prepagado</translation>
    </message>
    <message>
        <source>The loan fee, which the contract counts as a finance charge paid in advance rather than as credit given: taken off the amount borrowed.</source>
        <translation>El cargo del prestamista, que el contrato cuenta como un cargo financiero pagado por adelantado y no como crédito otorgado: se resta del monto prestado.</translation>
    </message>
</context>
<context>
    <name>window::WindowFields</name>
    <message>
        <source>&quot;%1&quot; lies outside the dates the window shows, %2 to %3</source>
        <translation>«%1» queda fuera de las fechas que muestra la ventana, de %2 a %3</translation>
    </message>
</context>
<context>
    <name>window::WindowMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>&amp;Open Loan...</source>
        <translation>&amp;Abrir préstamo...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save Loan</source>
        <translation>&amp;Guardar préstamo</translation>
    </message>
    <message>
        <source>Save Loan &amp;As...</source>
        <translation>Guardar préstamo &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Export Schedule as CSV...</source>
        <translation>&amp;Exportar tabla de amortización como CSV...</translation>
    </message>
    <message>
        <source>Export &amp;Workbook</source>
        <translation>Exportar &amp;libro</translation>
    </message>
    <message>
        <source>Show &amp;Report</source>
        <translation>&amp;Ver informe</translation>
    </message>
    <message>
        <source>&amp;Design Report</source>
        <translation>&amp;Diseñar informe</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Cerrar ven&amp;tana</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Copy Schedule</source>
        <translation>&amp;Copiar tabla de amortización</translation>
    </message>
    <message>
        <source>C&amp;ompute</source>
        <translation>Ca&amp;lcular</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Calvorin</source>
        <translation>&amp;Acerca de Calvorin</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>No Recent Loans</source>
        <translation>No hay préstamos recientes</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Loans</source>
        <translation>&amp;Borrar préstamos recientes</translation>
    </message>
    <message>
        <source>Copy the selected rows of the schedule</source>
        <translation>Copiar las filas seleccionadas de la tabla de amortización</translation>
    </message>
    <message>
        <source>Delete the selected row of the schedule</source>
        <translation>Eliminar la fila seleccionada de la tabla de amortización</translation>
    </message>
    <message>
        <source>D&amp;uplicate Loan</source>
        <translation>D&amp;uplicar préstamo</translation>
    </message>
    <message>
        <source>Co&amp;mpare Deals</source>
        <translation>Co&amp;mparar ofertas</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>The user guide cannot be found: it should be in the folder %1.</source>
        <translation>No se encuentra la guía del usuario: debería estar en la carpeta %1.</translation>
    </message>
    <message>
        <source>No program of the desktop could open the user guide %1. It opens in any web browser.</source>
        <translation>Ningún programa del escritorio pudo abrir la guía del usuario %1. Se abre en cualquier navegador web.</translation>
    </message>
</context>
<context>
    <name>window::YearTotalsModel</name>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
</context>
</TS>
