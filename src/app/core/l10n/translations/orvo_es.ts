<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>L10n</name>
    <message>
        <source>%s / %s</source>
        <translation>%s / %s</translation>
    </message>
    <message>
        <source>%s / 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s B</source>
        <translation>%s B</translation>
    </message>
    <message>
        <source>%s GB</source>
        <translation>%s GB</translation>
    </message>
    <message>
        <source>%s KB</source>
        <translation>%s KB</translation>
    </message>
    <message>
        <source>%s MB</source>
        <translation>%s MB</translation>
    </message>
    <message>
        <source>%s attendees</source>
        <translation>%s asistentes</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>%s credenciales</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>%s carácter(es) por encima del límite</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>%s creada(s), %s no: la sala ya estaba ocupada.</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s d</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>%s cada uno</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>%s en la agenda</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>%s elemento(s) aún sin cotización.</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s min</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>%s necesitan un socio externo</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>%s sin ninguna respuesta</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>%s nuevos</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>%s notificaciones nuevas</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s de %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s de %s elementos</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>%s de %s han firmado</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>%s de %s han firmado · falta %s</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s de 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>%s pendientes</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s personas</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>%s promotores · %s pasivos · %s detractores</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s valoración</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>%s valoraciones</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>%s reprogramadas</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>%s resueltos</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>%s reserva(s) de sala creada(s).</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>%s salas</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>%s de montaje</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>%s franjas disponibles hoy</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>%s visitas</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>%s en espera</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>%s a la espera de cotización</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>%s sin sala</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>%s% usado</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>Asistió el %s%% de %s</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s, necesitamos tu permiso para usar tu imagen.</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%sd</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>hace %sd</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%sh</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%sh %s</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>hace %sh</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>%sh libres</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%smin</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>hace %smin</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>+%s más</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>1 notificación nueva</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. ¿Cuáles son las principales áreas tecnológicas que quieren explorar?</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. ¿Cuáles son sus principales retos de negocio o áreas de enfoque?</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. ¿Quién asistirá y qué cargos tienen?</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. ¿Qué problemas concretos buscan resolver?</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. ¿Qué esperan llevarse de esta sesión?</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>Un bloque necesita al menos 15 minutos.</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>Una reserva solo se aprueba cuando todos los polos de abajo han firmado.</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>Un client partner reserva una fecha e indica qué necesita de cada polo.</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>Una demo conversacional o agéntica en el dominio del cliente.</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>Algunas preguntas para adaptar la experiencia.</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>Un gerente tiene que aprobar tu acceso. Recibirás una notificación en cuanto ocurra; puedes cerrar la app.</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>Un gerente revisa cada solicitud. Podrás iniciar sesión en cuanto se apruebe, con la contraseña que elegiste.</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>Un gerente revisa la solicitud. Una vez aprobada, inicias sesión con este usuario y defines tu contraseña en el primer acceso.</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>Una mañana
o una semana
entera.</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>Al crearlo se genera y se muestra una contraseña temporal: compártela, porque no se podrá recuperar después.</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>Un prototipo funcional creado para el problema de este cliente.</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>PASE DE ACCESO</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>ACCESO AUTORIZADO</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>Credenciales de acceso</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>Información de acceso</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>Accede al instante desde cualquier navegador</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>Solicitud de acceso rechazada</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>Cuenta / vertical que financia este evento</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>¡Cuenta creada!</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>Responsable de la cuenta</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>Añadir asistente</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>Añadir más (%s/6)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Añadir un día</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>Añade una letra minúscula</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Añade un número</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>Añade un símbolo (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>Añade una letra mayúscula</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>Añadir otro asistente</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>Añadir otro día</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Añadir bloque</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>Añade información sobre los asistentes de esta visita (opcional)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>Añadir precio</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>Añade a las personas que vienen a esta visita y sus credenciales se generarán aquí, listas para imprimir.</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Añadir al calendario</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>Añádelo a tu calendario</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>Notas adicionales</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Tarde</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>Agenda y salas</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>Espacio Ágil</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>Espacio Ágil, Sala de Briefing, Sala de Conferencias y Espacio de Ideación: se reservan por separado, con el mismo circuito de aprobación que un encuentro completo.</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>Espacio Ágil, Sala de Briefing, Sala de Conferencias o Espacio de Ideación</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>Acordado con el cliente</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>Ya están las %s firmas.</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>Todas las acciones</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>Todos los recursos</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>¡Todo al día!</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Todo el día</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>Todos los polos han firmado</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>Todo el periodo · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>¿Ya tienes acceso? Inicia sesión</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>Un administrador puede añadirte a Tech &amp; Design, Marketing o Business.</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>Hay un patrocinador ejecutivo involucrado</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>Un producto existente mostrado en vivo, adaptado al público.</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>Responde a las preguntas para ayudarnos a prepararlo todo</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>Cualquier persona responsable del área puede firmar. Se necesitan tres firmas: una por polo.</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>¿Algo sobre la sala, los invitados o la atención que deban saber?</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>Algo que el equipo deba saber…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple, Outlook de escritorio u otro</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>Áreas de aprobación</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>Aprobar %s (%s)</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>Aprobar reserva</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>Aprobar usuario</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>Aprueba el código que aparece en tu reloj Wear OS</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>¿Aprobar esta reserva?</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprobada</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>Aprobada solo cuando todos los polos han firmado.</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>Aprobado, pero no se asignó el frente: %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>Conversaciones archivadas</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>¿Seguro que quieres cancelar esta reserva? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>¿Seguro que quieres eliminar a %s? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>¿Seguro que quieres cerrar sesión?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>¿Seguro que quieres cerrar sesión?</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>¡Áreas actualizadas correctamente!</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>Unas 40 personas, con almuerzo incluido.</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>Horas de llegada, conductores, necesidades especiales</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>Pedir nueva fecha</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>Pedir nuevo horario</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>Pide un enlace nuevo a la persona que te invitó.</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>Pedir corrección</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>Evaluado el %s</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>Evaluado, luego reservado y luego aprobado.</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>Evaluaciones que se convirtieron en reserva</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>Asignar roles</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>Al menos %s caracteres</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>Al menos 2 caracteres</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Al menos 8 caracteres</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>Selecciona al menos un rol.</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>Adjuntar archivo</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>Adjuntar aprobación de dirección</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>Adjuntos (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>Adjuntos (opcional)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>Asistentes (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>Asistentes (opcional)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>El número de asistentes supera la capacidad de la sala (%s)</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>Actualización obligatoria</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>Actualiza ahora para seguir usando la app.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>Actualiza para seguir usando la app.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>Auditoría</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>Disponible ahora</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>Horarios disponibles</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>¡Foto de perfil actualizada correctamente!</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>Media de asistentes</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Coste medio</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>Puntuación media de encaje</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>Media por dimensión, de 1 a 5.</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>Puntuación media, aprobadas</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>Puntuación media, no aprobadas</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>Días medios hasta la firma</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Volver al inicio de sesión</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>Volver a las opciones de reserva</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Volver al inicio de sesión</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Credencial</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>Bolsas preparadas</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>Banda o música</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>Banners producidos</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>Antes de tu credencial</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>Error en el inicio de sesión biométrico: %s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Reservar</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>Reservar %s</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>Reservar una sala</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Reservar ahora</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Reservada</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>Reservado por</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>Detalles de la reserva</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>El ID de la reserva es obligatorio</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>Información de la reserva</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>¡Reserva aprobada correctamente!</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>Reserva cancelada</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>¡Reserva creada correctamente!</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>Panel del formulario de reserva</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>Reserva no encontrada</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>Notificaciones de reservas</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>Las solicitudes de reserva aparecerán aquí</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>¡Reserva reprogramada correctamente! El estado cambió a En revisión.</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>Reserva compartida correctamente</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>¡Reserva actualizada correctamente!</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>¡Reserva actualizada correctamente! El estado cambió a En revisión.</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>Reserva: %s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Reservas</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>Breve descripción de la organización</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>Breve resumen de tu problema</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>Sala de Briefing</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>Trae tus
cuentas
a Orvo.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>Presupuesto aprobado</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>Ciclo del presupuesto</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>Lista del presupuesto</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>Organiza el día aquí. Al publicar, se reservan las salas.</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>Horas de mayor actividad</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>Por vertical</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>Asistirán directivos o prensa</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>PRÓXIMAMENTE</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>Cancelar reserva</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>Cancela esta reserva. Úsalo para reservas aprobadas que haya que cancelar.</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>Motivo de la cancelación</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>Motivo de la cancelación (opcional)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>No se puede reservar una fecha pasada</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>No se puede reservar una hora pasada</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>Capacidad: %s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>Proveedor de catering</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>Sillas a alquilar</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>Cambio
solicitado</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>Cambiar precio</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>Solicitudes de cambio realizadas</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Cambiar estado</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Volver a comprobar</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>Registro de entrada</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>Elementos de la lista completados</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>Elegir nueva fecha</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>Elige una fecha</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>Elige una contraseña</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>Elige una sala</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>Elige entre una visita o un intercambio de innovación</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>Elige el tipo de encuentro.</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>Elige el tipo de experiencia de visita</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Borrar filtros</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>Puedes reservar. Visita Orvo, Intercambio de Innovación y Hackathon están disponibles: el camino de arriba es una recomendación, no un límite.</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>Haz clic en una fecha disponible para reprogramar</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>Visitas de clientes, encuentros y eventos: una única puerta de entrada.</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>Clientes evaluados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>Cerrar panel</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Cóctel</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pausa para café</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Próximamente</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Próximos</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>Paleta de comandos</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>Sala de Conferencias</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirma la nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirma la contraseña</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>Confirmar precio</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>Confirmado por %s</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>Conectar un reloj</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>Contenido cargado y probado en el lugar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>Correo corporativo</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>Usuario corporativo</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>Coste y espacio</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>No se pudo reservar</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>No se pudieron exportar las credenciales: %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>No se pudo cargar el panel.</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>No se pudieron cargar las cifras de estos filtros: las que se muestran son de los filtros anteriores.</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>No se pudo cargar esta sección.</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>No se pudo abrir el archivo de calendario.</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>No se pudo abrir el calendario.</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>No se pudieron imprimir las credenciales: %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>No se pudo conectar con el servidor.</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>No se pudo leer tu huella. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>No se pudo guardar. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>No se pudo establecer una conexión segura. Comprueba la fecha y la hora de tu dispositivo o prueba con otra red.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>No se pudo conectar con el servidor. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>Crear reserva</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>Crear invitación</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>Crear nuevo usuario</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>Crear ticket de soporte</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>Creado por %s</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>Creando ticket...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>Cliente evaluado</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>Momento de deleite del cliente</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>Historia de datos o dashboard</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>Días ocupados</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>Días hasta la decisión</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>Días hasta la propuesta</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>Días hasta la cotización</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>Estado de la oportunidad</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>Valor del negocio en juego (BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>Indica lo que necesitas</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>Indica lo que necesita tu equipo, con tu estimación de coste. Marketing confirma los precios y presenta la propuesta.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>Narrativa diseñada, no una plantilla genérica.</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>Descripción detallada de tu problema</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>¿Se cumplió la evaluación?</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>Restricciones alimentarias recopiladas</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>¿Descartar la reserva?</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>Clientes distintos, según su visita más reciente.</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>No fuerces una puntuación más alta en la próxima reunión. Usa las carencias como punto de partida.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>Descargar el APK directamente</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>Descargar archivo</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>Descargar PDF</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>Descargar todo (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>Error en la descarga: %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>Descarga para tu plataforma</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>Descargar instalador (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>Descargar tar.gz</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>Descargado: %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>Descargando %s</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>Descargando documento...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>Descarga un archivo .ics.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>ENCUENTRO · FECHA</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>Cada polo revisa su parte</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>Cada polo revisa su parte. Avisa a quien siga pendiente.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>Edición necesaria</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>Edición solicitada</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>Editar reserva de sala</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Editar bloque</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>Editar información</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>Edición solicitada</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>Edición solicitada correctamente</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>Esfuerzo medido por el sistema, calidad por las valoraciones posteriores al evento.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>Correo electrónico (opcional)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>El correo electrónico es obligatorio</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>Correo electrónico*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Número de empleado</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>El número de empleado es obligatorio</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>La hora de fin debe ser posterior a la hora de inicio</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Encuentro</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>Detalles del encuentro</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>Tipo de encuentro</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>Compromiso validado</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>Encuentros</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>Compromisos, eventos y reservas de salas en un solo eje.</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>Introduce una cantidad de al menos 1.</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Introduce un correo electrónico válido</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>Introduce un precio válido.</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>Introduce la nueva contraseña</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>Introduce el nombre de la organización/empresa</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>Introduce tu número de empleado</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>Introduce tu nombre completo</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Introduce tu contraseña</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>Solución empresarial</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>Sistema de programación empresarial para oficinas modernas.
Gestiona visitas, reservas de salas y aforo con notificaciones
en tiempo real en todas las plataformas.</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>Error al reproducir el audio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>Error al cargar la reserva</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>Error al cargar las reservas</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>Error al aprobar la reserva: %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>Error al cancelar la reserva: %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>Error al copiar el enlace: %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>Error al crear la reserva: %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>Error al crear el ticket: %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>Error al cargar la agenda</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>Error al cargar la disponibilidad: %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>Error al cargar el borrador: %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>Error al cargar las notificaciones</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>Error al cargar las salas</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>Error al abrir el enlace de descarga: %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>Error al seleccionar el archivo: %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>Error al solicitar la edición: %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>Error al solicitar la reprogramación: %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>Error al reprogramar la reserva: %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>Error al enviar el GIF: %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>Error al enviar el mensaje: %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>Error al compartir: %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>Error al actualizar la reserva: %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>Error al actualizar el estado: %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>Error al subir los archivos: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Error: %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>Costo estimado (BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>Coste unitario estimado (opcional)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>Información del evento y de la oportunidad</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>¡Evento añadido a tu calendario correctamente!</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Evento en Orvo</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>Día del evento</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>Días del evento</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>El nombre del evento es obligatorio</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>Eventos y reservas de salas, uno al lado del otro.</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>Cada bloque necesita un nombre.</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>Cada equipo indica lo que necesita; tú confirmas los precios y presentas la propuesta.</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>Todas las personas de un área tienen que firmar antes de que se cierre.</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Todo en Orvo</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>Todo lo de tu cola ya está firmado.</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Hoja de cálculo de Excel</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>Resultados esperados definidos</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>Experiencias solicitadas.</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>Experiencias a construir: prototipos, inmersivo, vídeo, demos.</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>Experiencias a entregar</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Caducada</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Caduca</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>Caduca en 7 días</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>Explica qué hay que editar...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>Explica por qué hay que reprogramar...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>Explica por qué se cancela esta reserva...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>Socio externo</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>Pantallas o proyectores adicionales</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>No se pudo reservar la sala: %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>No se pudo descargar el audio</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>No se pudo cargar el PDF: %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>No se pudo cargar la imagen</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>No se pudo cargar el cuestionario</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>No se pudo abrir el documento: %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>No se pudo compartir la reserva</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>No se pudo iniciar la descarga</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>No se pudo subir %s</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>No se pudo subir %s: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>Plan B listo si algo falla</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Solicitud de función</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>Las valoraciones posteriores al evento llegan a cada polo por separado: cada equipo recibe la opinión sobre su parte del día.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>Archivo demasiado grande. El tamaño máximo es de %s MB</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>Tipo de archivo: %s
Tamaño: %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>Rellenar para pruebas</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>Rellenar con datos de prueba</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>Terminando el mensaje de voz anterior…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>Terminando el mensaje de voz…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>Primera respuesta</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>Cinco preguntas antes de elegir una fecha. El objetivo no es aprobar ni rechazar al cliente, sino elegir la velocidad de entrada adecuada.</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>Comida y bebida</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>Cuatro salas,
por
horas.</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>Libre todo el día</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>Libre ahora</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>De la primera necesidad a la propuesta.</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>Nombre completo (opcional)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>Nombre completo*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>Financiación</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>Mobiliario y equipos</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>Obsequios en stock</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>Le llega a la persona como mensaje.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>Verde: libre. Naranja: ocupada hasta la hora indicada.</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>Sesión guiada en la que el cliente construye algo.</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>Hackathon</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>Hackathon (día completo)</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>Hardware revisado (audio, vídeo, AR)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>Hotel reservado</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>Horas reservadas sobre horas de apertura.</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>Cómo una solicitud se convierte en evento</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>¿Qué tal lo hizo cada equipo?</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>Cuántos kits</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>Cuántas comidas</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>Cuántas personas</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>Qué tan preparados están los clientes evaluados.</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>Cómo quedaron los clientes evaluados.</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>Cómo se usa el espacio</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>Nivel de urgencia</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>Cómo debe aparecer tu nombre</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>Acepto, mostrar mi credencial</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>Prefiero no hacerlo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>La imagen debe pesar menos de 10 MB</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>Sala Inmersiva: proyección, sonido e interacción.</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Mejora</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>En revisión porque</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>En la propuesta</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>Se editó la información</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>Propuesta inicial a cada equipo</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>Intercambio de Innovación</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>Intercambio de Innovación (7h)</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>Verificación de integridad hecha</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>Notas internas</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>Correo electrónico no válido</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>Hora no válida.</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>¡Invitación creada correctamente!</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>¡Enlace de invitación copiado al portapapeles!</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitaciones</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>Nunca se vende, y puedes pedirnos que lo retiremos en cualquier momento.</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>Es la primera parte de tu correo corporativo: todo lo que va antes de la @.</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>Elementos aún sin precio</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>Se unió el %s</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>Indica solo lo que ya sabes. Después, cada equipo lo convertirá contigo en el plan detallado: aquí no necesitas cifras ni proveedores.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Seguir editando</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>Lleva la credencial visible en todo momento</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>Quiosco</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>Distribución definida</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Fuera de la propuesta</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>Solo letras, números, puntos, guiones y guiones bajos</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Enlace copiado al portapapeles</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>Demo de producto en vivo</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>Cargar más</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Cargar más</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>Cargando periodos disponibles...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>Transporte local organizado</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Logística</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>Detalles de logística</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>Revisa la agenda antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>Revisa la aprobación del área antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>Otra persona guardó esta lista mientras tanto. Ahora muestra sus cambios junto con los tuyos: revísala y guarda de nuevo.</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>Revisa el estado de la reserva antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>Revisa el presupuesto antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>Esto ya se había guardado: el presupuesto lo muestra y no se envió nada de nuevo.</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>Revisa la lista de invitaciones antes de enviar otra.</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>Revisa las reservas de la sala para ese día antes de volver a reservar.</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>Revisa el estado del ticket antes de volver a cambiarlo.</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>Revisa los datos del usuario antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>Mira el reloj: inicia sesión en cuanto se acepta el código.</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>Revisa tu perfil antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almuerzo</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>Gestionar roles</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gerente</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Marcar todas como leídas</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Marcar todas como leídas</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>Marketing confirma el precio final.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>Máx.: %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>Se permiten como máximo 6 archivos</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>Puede requerir un socio externo o equipos</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>Mensaje (opcional)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadatos</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>Mín. 8 caracteres</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>Falta información obligatoria de la reserva</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>Más frecuentes</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>Más solicitadas</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>Hackathon colaborativo de varios días</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>Sesión de innovación de varios días con 5 semanas de preparación</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>Debe ser al menos 1</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>Debe incluir mayúscula, minúscula, número y carácter especial</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>Mi área</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>Mis reservas</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>Mi área</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>Mi reloj</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>REQUIERE EDICIÓN</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>REQUIERE REPROGRAMACIÓN</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>NO APROBADA</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>AHORA</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>NPS y esfuerzo por equipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>El nombre no puede estar vacío</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>El nombre es obligatorio</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>El nombre debe tener al menos 2 caracteres</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>Nombre o squad</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>Nombre, key visual y piezas aplicadas para el evento.</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>Reprogramación
necesaria</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>Necesita un socio externo</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>Requiere %s días hábiles de antelación. Primera fecha disponible: %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>Necesita un socio externo</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>Requiere edición</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>Necesita comida o bebida</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>Necesita material impreso u obsequios</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>Requiere reprogramación</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>Necesita espacio más allá de las salas habituales</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>Nueva reserva</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Nueva invitación</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>Nueva notificación</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>Nuevas solicitudes</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>Nuevo ticket</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>Nuevo ticket</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nuevo usuario</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nuevo código</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>La nueva contraseña debe tener al menos 8 caracteres</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>Nueva solicitud</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>Credencial siguiente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>Próximos pasos planificados</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>La próxima vez, entra con un toque en lugar de escribir tu contraseña.</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semana siguiente</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>Alias (inicio de sesión)</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>El alias es obligatorio</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>El alias debe tener al menos 2 caracteres</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>Aún no hay reservas</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>No hay ninguna cuenta QARN definida: no hay a quién enviar la propuesta.</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>¿Aún no tienes cuenta? Solicita acceso</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>No se encontraron registros de actividad</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>No hay ninguna agenda publicada en este periodo.</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>Aún no hay agenda.</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>Aún no hay datos de evaluación para este periodo.</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>Aún no se han añadido asistentes. Haz clic en &quot;Añadir asistente&quot; para añadir los datos de los visitantes.</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>Aún no hay asistentes registrados</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>No hay franjas horarias disponibles para esta fecha</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>No hay datos biométricos registrados en este dispositivo.</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>No se admiten reservas los fines de semana</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>No hay presupuesto en este periodo.</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>Sin conexión con el servidor. Tu sesión y tu trabajo se conservan.</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>Aún no hay conversaciones</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>Aún no hay datos para este período.</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Aún sin decisión.</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>No hay eventos</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>No hay eventos este mes</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Aún no hay historial</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>Sin conexión a internet. Comprueba tu Wi-Fi o tus datos móviles.</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>No se encontraron invitaciones</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>Sin micrófono</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>No quedan horarios libres hoy</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>No hay más notificaciones</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>No hay notificaciones</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>Aún no hay valoraciones posteriores al evento.</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>No hay respuestas del cuestionario</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>Aún no hay respuestas.</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>Sin sala</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>No hay tickets en este periodo.</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>Aún no hay tickets</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>No hay franjas horarias disponibles para esta fecha</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>No se encontraron usuarios</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>Nadie se encarga todavía de esta área: pide a un administrador que la asigne.</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>No aprobada</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>No requerida</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>No aprobada</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Aún no enviada</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>No especificado</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>Aún no se ha indicado nada.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Aún no hay nada aquí.</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>Nada en este periodo.</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>No hay resultados.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>Nada programado para hoy.</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>Nada hoy.</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>Nada pendiente de ti.</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>Notificación eliminada</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>Nueva versión:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>¡Nueva versión disponible!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>Novedades:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>ORVO DESK</source>
        <translation>ORVO DESK</translation>
    </message>
    <message>
        <source>Objective / Interest</source>
        <translation>Objetivo / Interés</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>Objetivo / Interés en Orvo (opcional)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>De ellas, aprobadas</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>Una vez añadido, tu calendario muestra ese horario como ocupado.</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>Se genera una credencial de acceso por persona.</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>Una app, todos los dispositivos. Sincronización fluida en todas las plataformas.</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>Una letra minúscula</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>Un número</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>Firma una persona por polo</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>Un carácter especial</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>Una letra mayúscula</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>Contraseña de un solo uso</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>Solo se pueden elegir los días que siguen disponibles.</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>Solo letras, números, puntos y guiones bajos</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>Solo la parte anterior a la @ de tu correo corporativo.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Abrir Orvo Desk</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>Abre Orvo Desk en tu teléfono e introduce</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>Abre un ticket y el equipo de soporte te responderá aquí.</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>Abrir credencial</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>Abrir notificación</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>Abre la app en tu reloj y escribe el código que aparece.</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>Se abre listo para guardar.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>Opcional. Tech &amp; Design responde con la propuesta completa de lo que se construirá y se mostrará.</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>O desliza hacia abajo para actualizar</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>Descripción de la organización (opcional)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>Información de la organización</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>Nombre de la organización</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>Tipo de organización</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>El nombre de la organización es obligatorio</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Pase de acceso Orvo
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | Sistema empresarial de programación de visitas</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Evaluación de encaje Orvo</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub · São Paulo</source>
        <translation>Orvo Innovation Hub · São Paulo</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub, São Paulo</source>
        <translation>Orvo Innovation Hub, São Paulo</translation>
    </message>
    <message>
        <source>Orvo Visit</source>
        <translation>Visita Orvo</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>Visita Orvo (2-4h)</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>La Visita Orvo ocupa una mañana o una tarde, con la preparación y el desmontaje reservados antes y después. El Intercambio de Innovación y el Hackathon duran varios días.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>Otro horario</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>Fuera del horario %s-%s. Se puede hacer igualmente; el equipo solo necesita saberlo.</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>Fuera del horario de apertura (08:00–19:00).</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Evolución</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>PENDIENTE DE REVISIÓN</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>Estacionamiento reservado</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Socio</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>Socio, si lo conoces</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>Entrega esta contraseña a %s. Solo se muestra ahora y no se puede recuperar después.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>¡Contraseña cambiada correctamente!</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>La contraseña no cumple todos los requisitos</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>La contraseña es obligatoria</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>La contraseña debe tener al menos 8 caracteres</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>La contraseña debe tener al menos 8 caracteres, con mayúscula, minúscula, número y carácter especial</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>La contraseña debe contener al menos una letra mayúscula, una letra minúscula, un número y un carácter especial</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>¡Contraseña restablecida correctamente!</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>Contraseña definida correctamente</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>Puedes pegar el correo completo: la parte posterior a la @ se elimina automáticamente.</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>Pendiente de aprobación</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>Pendientes de aprobación (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>Vienen personas de fuera de la ciudad</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>Personas de Tech &amp; Design involucradas</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>Personas que viajan</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>Por formato, sin los elementos rechazados.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>Fotógrafo o videógrafo contratado</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>Durante la visita se toman fotos en las salas y en las experiencias.</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>Montaje físico que la gente toca, mueve o con el que juega.</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>Elige una fecha, describe la cuenta y espera la aprobación. Después, imprime una credencial por asistente, con código QR y marca de perforación para la cinta.</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>Elige un día</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>Elige una nueva fecha</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>Elige un nuevo horario</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>Elige una sala para ver las franjas libres de hoy.</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>Elige una hora</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>Elige un día disponible para continuar</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>Elige al menos un día.</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>Elige una opción para continuar</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>Elige una opción para continuar. Las reservas requieren al menos %s días hábiles de antelación.</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>Elige el día y la franja (mañana o tarde).</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>Elige las horas.</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Avisar por Teams</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>Plataforma (opcional)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>Responde a todas las preguntas</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>Responde a todas las preguntas obligatorias</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>Responde a estas preguntas para ayudarnos a preparar una experiencia a tu medida.</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>Responde: %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>Llega 15 minutos antes</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>Confirma tu contraseña</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>Introduce una descripción</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>Introduce una nueva contraseña</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>Introduce un título</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>Introduce tu contraseña actual</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>Rellena todos los campos obligatorios</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>Reprograma esta reserva para otra fecha u hora.</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>Revisa esta reserva y haz los cambios necesarios.</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>Selecciona una vertical</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>Selecciona un tipo de encuentro</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>Selecciona una opción para: %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>Selecciona al menos una opción para: %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>Selecciona al menos un público objetivo</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>Selecciona el tipo de organización</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>Define una nueva contraseña para continuar</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>Especifica el tipo de organización</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>Especifica el tipo</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>Cargo (aparece en la credencial)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>Preparación del Intercambio (día siguiente)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>Preparación del Intercambio (tarde del mismo día)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>Presenta esta credencial en recepción</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>Presentador asignado a cada pieza</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>Vista previa no disponible</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>Fecha anterior</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>Hora anterior</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>Credencial anterior</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>Poner precio a este elemento</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>Imprimir todas (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>Imprimir credencial</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>Imprimir credencial del solicitante</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>Imprimir ahora</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>Material impreso listo</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>Objeto impreso, cortado o impreso en 3D para tener en la mano.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>Planteamiento del problema</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>Planteamiento del problema redactado</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>Planteamiento del problema, validación del compromiso y resultados.</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>Pieza producida: caso de estudio, teaser o aftermovie.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Configuración del perfil</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>¡Perfil actualizado correctamente!</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>Propuesta</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>Indica los datos de la organización y del solicitante</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Finalidad</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>Finalidad (opcional)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>Cuenta QARN</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN: %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Cuestionario</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>Respuestas del cuestionario</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>Cuestionario completado</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>Llamada rápida, taller…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>Recorrido rápido o experiencia de día completo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>Cotizado</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>Valora a cada equipo por separado: así la opinión llega a quien puede actuar.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>Estado de preparación</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>Listos para correr</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>Listo · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>Disponibilidad en tiempo real, notificaciones instantáneas y
programación inteligente con tecnología de vanguardia.</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>Motivo (opcional)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>Historial reciente</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>Recepción y acreditaciones informadas</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>Ensayado de principio a fin</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>Rechazar usuario</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>¿Rechazar la solicitud de acceso de %s? La cuenta se conserva: la persona verá el motivo y podrá volver a solicitarlo.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Rechazada</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Etapa de la relación</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>Suelta para cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>Conversación de renovación; asistirá el CIO.</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>Proveedor de alquiler</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>Alquilar o contratar fuera lleva más tiempo.</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>Reabrir la lista</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Repite la contraseña</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>Solicitar edición</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>Solicitar reprogramación</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>Solicitar acceso</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>Volver a solicitar acceso</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>La solicitud falló</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Solicitud enviada</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>Solicitud enviada de nuevo.</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>Pide al usuario que haga cambios en esta reserva.</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>Pide al usuario que reprograme esta reserva para otra fecha u hora.</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>Solicita.
Aprueba.
Entra.</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>Solicitado por %s: coordina los detalles con esa persona en Teams.</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>Experiencias solicitadas</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>Datos del solicitante</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>Solicitando acceso como %s</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Solicitudes</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>Solicitudes y cuántas se aprobaron.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>Reprogramar</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>Reprogramación necesaria</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>Reprogramación solicitada</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>Reprogramación solicitada</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>Reprogramación solicitada correctamente</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>Reprogramada</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Restablecer contraseña</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>Restablecer la contraseña de %s</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Resuelto</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>Devuelve la credencial al salir</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>Revisa ambas caras antes de imprimir</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>Retrabajo</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>Alquiler de un robot, 4 personas de viaje…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Roles</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>Roles de %s</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>¡Roles actualizados correctamente!</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>Reserva de sala</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>El ID de la reserva de sala es obligatorio</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>Información de la sala</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>Reserva de sala aprobada</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>Reserva de sala cancelada</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>Reserva de sala no encontrada</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>Reserva de sala reprogramada</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>Reserva de sala actualizada</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>Reservas de salas</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>Las reservas de salas están disponibles de lunes a viernes</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>Uso de las salas</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>Salas en uso</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>Salas hoy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Guardar progreso</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>El inicio de sesión guardado ha caducado. Introduce tu contraseña una vez más.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>Calculando la puntuación…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>Buscar GIFs</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>Buscar por descripción...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>Buscar conversaciones...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>Buscar en esta página</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>Selecciona el tipo de encuentro</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Selecciona el periodo</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>Selecciona el público objetivo</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>Selecciona el tipo de visita</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>Selecciona una conversación para empezar a chatear</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Selecciona una fecha</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>Selecciona un ticket para ver la conversación</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>Selecciona el público objetivo</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>Selecciona la vertical</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar mensaje</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>Enviar propuesta a QARN</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>Enviar valoración</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>Enviada el %s</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>Enviada a QARN</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>Error del servidor (%s). Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>El servidor devolvió una respuesta no válida.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir contraseña</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>Define el inicio y el fin</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Montaje</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>Montaje + desmontaje</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>Compartir reserva</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>Mostrando %s de %s registros</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>Visible para la persona</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>¿Iniciar sesión con tu huella?</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>Aprobar por esta área</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>Cerrando sesión...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>Eliminando cuenta...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>Progreso de las firmas</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>Firmado</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Sencillo</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>Simplifica la
programación de tu oficina</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>Traducción simultánea organizada</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>Desde el %s · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>Funciones inteligentes
para equipos modernos</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>Algunas reservas no se pudieron mostrar.</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>Algunos momentos se graban en vídeo, y es posible que te invitemos a grabar un breve testimonio.</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>Alguien solicita</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>Hay que construir o prototipar algo</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>Algo ha fallado por nuestra parte. Inténtalo de nuevo en breve.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo ha fallado. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>Sistema de sonido revisado</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>Uso de los espacios</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>Espacios reservados en el sistema</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>Espacios, hospitalidad, logística, materiales y financiación.</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>Especifica el tipo de organización</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>Partes interesadas identificadas</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>Empieza por un día sugerido y ajústalo: una pantalla vacía suele quedarse vacía.</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>Hora de inicio elegida.</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Empieza</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>Estado actualizado a %s</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>Quédate en boxes</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>Paso %s de %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>Falta comprobar: %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>Falta comprobar: %s y %s más</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>Falta rellenar: %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>Reunión estratégica con la alta dirección. Presentar casos de transformación digital.</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>Tu versión de la app está desactualizada y ya no es compatible.</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>Enviar reserva</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>Enviar ticket</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>Métricas de éxito acordadas</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>Suma de las estimaciones de los equipos y de los precios confirmados por Marketing: los elementos fuera de la propuesta no cuentan.</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>Proveedor o socio</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>Proveedor o ubicación del stock</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Ticket de soporte</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>Tickets de soporte</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>Ticket de soporte</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>Desliza para navegar • Pellizca para ampliar • Toca para ocultar</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>Has cambiado al rol %s</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>Oficina de São Paulo</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>Mesas a alquilar</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>Llevándote a tu reserva…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Público objetivo</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>Público objetivo *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>Estimación del equipo</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>Rendimiento de los equipos y NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>Teams no se abrió. Correos copiados.</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>Desmontaje</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>Desmontaje del Intercambio (día anterior)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>Desmontaje del Intercambio (mañana del mismo día)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>Tech &amp; Design</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design, Marketing y Negocios, lado a lado.</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>Enfoque tecnológico</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>Indica qué cliente has evaluado.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>Gracias por tu opinión</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>La cuenta que financia este evento.</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>La evaluación recomienda uno de ellos. Puedes elegir cualquiera de los tres.</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>El bloque termina antes de empezar.</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>La lista del presupuesto está vacía.</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>El cliente compartirá datos para trabajar</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>Los números del propio cliente convertidos en una historia visual.</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>El código ha caducado.</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>La fecha cambió</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>La fecha está confirmada</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>El fin tiene que ser posterior al inicio.</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>La pantalla exacta del reloj, en directo. Arrastra para desplazarte, toca para actualizar.</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>El proceso</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>El periodo de un vistazo</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>La sorpresa personalizada de la que la gente habla.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>El programa</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>La cola, y qué tan rápido avanza.</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>Un mismo evento puede celebrarse en días no consecutivos.</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>La plataforma de programación que usan los Client Partners y BRMs para planificar encuentros, reservar el espacio y garantizar la entrada de cada visitante.</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>El servidor no confirmó la nueva cuenta.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>El servidor tardó demasiado en responder. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>El servidor tardó demasiado en responder. Es posible que tu cambio se haya guardado: compruébalo antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>La respuesta del servidor no llegó y el cambio no aparece: no se guardó. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>La respuesta del servidor no llegó, así que es posible que esto se haya guardado. %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>La respuesta del servidor no llegó, así que es posible que esto se haya guardado. Compruébalo antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>La respuesta del servidor es demasiado grande.</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>El espacio</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>El ticket no se envió: vuelve a intentar los archivos que fallaron o quítalos.</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>El reloj tendrá el mismo acceso que esta cuenta.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>En ese caso, no podemos emitir tu credencial aquí</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>Hay un negocio en juego</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>Pidieron ver algo interactivo con sus propios datos.</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>También firman aquí: cada persona abre este evento en Mi área y firma por sí misma.</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>Espacio de Ideación</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>Este cliente aún no se puede programar. Trabaja primero las carencias de arriba.</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>Este evento se añadió desde Orvo Desk.</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>Esta invitación ya no está disponible.</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>Este enlace de invitación ya no es válido.</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>Es la primera vez del cliente aquí</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>Esta es tu credencial de acceso para %s. Preséntala en recepción, impresa o en tu teléfono.</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Esta lista</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>Este material puede usarse para mostrar lo que ocurre en Orvo, de forma interna y pública.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>Esta pregunta es obligatoria</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>Este ticket se cerró antes de que se enviara tu mensaje: ya no se puede enviar aquí.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>Esto bloqueará %s día(s)</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>Esto cerrará la conversación. El estado del ticket cambiará a &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>Esto eliminará de forma permanente tu cuenta y todos los datos asociados. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>El ID del ticket es obligatorio</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>Código del ticket copiado</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>¡Ticket creado correctamente!</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>Ticket no encontrado</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>Tickets por categoría.</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>Tickets por prioridad.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>Tiempo de resolución</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>Demasiados intentos. Inicia sesión con tu contraseña.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>Demasiados intentos. Espera un momento e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>Top 6 de este periodo.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>Total del periodo</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>Viajes reservados (vuelos)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>Tipo (otro)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>Escribe DELETE para confirmar</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>Escribe un comando o busca…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>Escribe los seis caracteres que aparecen en el reloj.</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>Escribiendo...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>EN REVISIÓN</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>No se puede abrir el enlace de descarga en este dispositivo</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>No autorizado</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>En revisión</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>Clientes únicos</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Precio unitario</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>Tipo de panel desconocido: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>Se han restaurado los cambios sin guardar de tu última visita.</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>Actualizar valoración</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizada</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Error al subir</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>Error al subir: %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Usar biometría</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usada</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>¡Usuario aprobado correctamente!</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>¡Usuario creado correctamente!</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>¡Usuario eliminado correctamente!</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>El nombre de usuario es obligatorio</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>VIENDO COMO</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>INSTRUCCIONES PARA EL VISITANTE</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>Válido para la fecha y hora indicadas</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validación</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Veredictos</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>Versión actual:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>Versión mínima:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>Vídeo o película</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>Ver como %s</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>Viendo como %s</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visita</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>Detalles de la visita</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visitante</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visitas</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>Visitas, eventos y reservas de salas.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensaje de voz</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>Esperando admin</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>Esperando usuario</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>Esperando al administrador</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>Esperando a soporte</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Esperando al usuario</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>Esperando tu respuesta</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>A la espera de cotización</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>Pendiente de aprobación.</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>Esperando al solicitante</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>Pendiente de ti</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>Esperando a soporte</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>Pendiente de ti</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>Las reservas sin cita se hacen solo desde la cuenta del quiosco.</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>Reloj conectado</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>Señalización y orientación instaladas</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>No encontramos lo que buscabas.</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>Necesitamos tu permiso para usar tu imagen.</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>Hemos guardado %s. En cuanto un gerente lo apruebe, podrás iniciar sesión con este usuario: no hay un segundo formulario que rellenar. Definirás tu contraseña en el primer acceso.</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Vista previa de Wear OS</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>Aplicación web</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>Hola de nuevo.</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Te damos la bienvenida a Orvo Desk</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>Hola, %s.</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>Cuánto cuesta cada formato y qué sala está saturada.</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>Lo que los clientes quieren conseguir.</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>¿Qué esperas aprender o conseguir?</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>¿Qué necesitas?</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>Lo que necesita cada equipo, con los precios de Marketing. Tú decides qué entra.</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>Qué ocurre en Orvo</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>¿Qué ocurre aquí?</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>¿Cuál es mi usuario?</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>¿Cuál es el contexto de negocio y qué quiere decidir el cliente?</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>¿De qué trata la reunión?</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>¿Cuál es tu usuario corporativo?</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>Qué reportan los usuarios</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>Lo que pidió el client partner</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>¿Qué se hizo? (opcional)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>Qué funcionó, qué mejorar…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>¿Qué te gustaría que construyeran o mostraran?</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>¿Qué te gustaría reservar?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>Dónde flaquean los clientes</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>De dónde viene cada artículo</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>Estado de las solicitudes</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>¿Por qué frentes firma %s?</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>¿Qué frentes quiere abordar el cliente?</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>Qué salas</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>Quién aprueba el gasto</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>Quién vuelve. Top 10.</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>Quién hace qué</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>¿Quién hace la reserva?</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>Quién lo construye</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>¿Quién viene?</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>Quién lo solicita y para qué organización.</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Red Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Contraseña del Wi-Fi</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>Con socio</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>Cuando todos los polos han firmado, la reserva se aprueba y los días quedan bloqueados en el calendario.</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>Retirar mi aprobación</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>Sin correo, esta es la única explicación que recibirá la persona.</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento de Word</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>Contraseña incorrecta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>TU VISITA A ORVO</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>Sí, eliminar mi cuenta</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>Tienes una invitación</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>Aún no tienes ningún área asignada.</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>Has preguntado, esperando respuesta</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>No puedes eliminar tu propia cuenta</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>No tienes permiso para esto.</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>Tienes una solicitud sin terminar para %s. Hemos conservado tus respuestas.</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>Tienes una solicitud sin terminar. Hemos conservado tus respuestas.</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>Tienes cambios sin guardar en este formulario de reserva. Si sales ahora, perderás tu progreso.</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>Solo ves lo que corresponde a tu área y puedes pedir al solicitante lo que falte.</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>La usarás para iniciar sesión en cuanto un gerente apruebe tu solicitud. Al menos 8 caracteres, con mayúsculas y minúsculas, un número y un símbolo.</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>¡Estás al día!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>Tu cuenta se ha creado correctamente. Un administrador revisará y aprobará tu acceso en breve.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Tu cuenta se ha eliminado.</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>Tu cuenta sigue pendiente de aprobación. Ponte en contacto con tu administrador.</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>Tu respuesta...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>Tus reservas aparecerán aquí</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>Tu usuario corporativo y tu contraseña.</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Tu día en la pantalla de Wear OS</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>Tu ticket anterior &quot;%s&quot; se creó: está en tus tickets.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>Tu polo en el circuito de aprobación. Firma o pide al solicitante lo que falte.</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>Tu valoración se ha guardado</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>Tu sesión ha caducado. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>Tu firma se ha registrado</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>Tu firma se ha retirado</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>Tu usuario</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>Tu visita sigue en pie. Habla con el equipo de Orvo cuando llegues y se encargarán de tu acceso y de lo que se puede grabar.</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>Tu reloj está iniciando sesión.</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>clientes</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>p. ej. %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>en %s días</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>Dispositivo macOS</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>mediana</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>sin valoraciones</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>de 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>salas reservadas hoy</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>hasta las %s</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>visitas esta semana</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ para moverte · Intro para abrir · Esc para cerrar</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ Añadido al calendario</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 Tipo: %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 Visita de %s</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 Sector: %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 Asistentes previstos: %s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 Ubicación: Orvo Innovation Hub, São Paulo</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Página no encontrada</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>Proyecto interno</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Dispositivo Linux</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>No se recibieron datos de notificaciones</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>No se pudo activar el inicio de sesión biométrico.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>No se pudo abrir la página de descarga. Copia su dirección y ábrela en tu navegador:</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>No se indicó ninguna dirección de descarga.</translation>
    </message>
    <message>
        <source>BFSI</source>
        <translation>BFSI</translation>
    </message>
    <message>
        <source>CMT</source>
        <translation>CMT</translation>
    </message>
    <message>
        <source>ERU</source>
        <translation>ERU</translation>
    </message>
    <message>
        <source>Banking, Financial Services &amp; Insurance</source>
        <translation>Banca, servicios financieros y seguros</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>Retail y bienes de consumo</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>Comercio minorista y bienes de consumo envasados</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>Ciencias de la vida y salud</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>Farmacéuticas, dispositivos médicos, proveedores y aseguradoras</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>Manufactura</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>Industrial, automoción, aeroespacial y de procesos</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>Alta tecnología</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>Software, semiconductores y plataformas</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>Comunicaciones, medios y servicios de información</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>Energía, recursos y servicios públicos</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>Viajes y hostelería</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>Aerolíneas, hoteles, turismo y transporte</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>Servicios públicos</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>Gobierno, educación e instituciones públicas</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>Servicios empresariales</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>Servicios profesionales, de consultoría y B2B</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>No incluido arriba — puedes escribir el tuyo</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>Tu solicitud se envió, pero la respuesta no llegó, así que la reserva puede haberse creado. Revisa tus reservas antes de enviarla de nuevo.</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>Tu solicitud se envió. La encontrarás en tus reservas.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Editada</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>Respuesta a la edición</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>Número de asistentes</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>Vertical (opcional)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>¿Continuar donde lo dejaste?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit, Intercambio de Innovación o Hackathon</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Una charla, reunión general o ceremonia en Orvo</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>No se pudo usar el llavero del sistema. Desbloquéalo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>Prototipo de software a medida</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>Experiencia inmersiva</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>Presentación o deck</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>Agente o asistente de IA</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>Instalación interactiva</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>Maqueta o modelo físico</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>Taller práctico</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>Identidad visual del evento</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>Falta %s carácter</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>Faltan %s caracteres</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>Cancelada el %s</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>Rechazada el %s</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>Solicitud de cambios del gestor</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>El gestor pidió una nueva fecha</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>Motivo del rechazo</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>COMPROMISO · EDICIÓN</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>Fecha pasada</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>APROBADO</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Pasado</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>Demasiado pronto</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>No hay periodos abiertos este día.</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 credencial</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>Una reserva admite como máximo %s asistentes. Quita %s para continuar.</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>Algunas preguntas no se pudieron mostrar en esta versión de la app y se omitieron: %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>El cuestionario llegó en un formato que esta app no puede leer.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>Reserva copiada al portapapeles</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>Credencial copiada al portapapeles</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>Las reservas confirmadas de %s aparecerán aquí</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>%s evento</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>%s eventos</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Expandir menú</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Contraer menú</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>Aún no está listo para Orvo</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>El Cliente todavía no necesita un engagement de Orvo o aún no está preparado para él. Antes de entrar en la pista, el Client Partner debe ayudar a afinar el problema, asegurar el patrocinio ejecutivo, alinear expectativas y crear suficiente espacio para la exploración.</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>Mantén una conversación de encuadre del problema antes de proponer un engagement.</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>Identifica al ejecutivo responsable y la decisión que necesita tomar.</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>Usa una breve sesión de inspiración para aumentar la apertura y reducir demasiado pronto la exigencia de un alcance fijo.</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>Una vuelta rápida</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Se recomienda un Skimwalk</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>Hay potencial, pero la oportunidad aún necesita más tracción o claridad antes de una carrera completa. Un Skimwalk con casos verticales y capacidades horizontales puede ayudar a calificar al Cliente y determinar si está listo para la parrilla de salida.</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>Reserva un Skimwalk con casos verticales cercanos al desafío del Cliente.</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>Usa el recorrido para poner a prueba el patrocinio y el interés por explorar.</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>Acordad qué tendría que cumplirse para pasar a una carrera completa.</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>Hora de correr</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>El Cliente encaja muy bien con un Innovation Exchange. Es una carrera de 8 semanas diseñada para transformar el desafío en hipótesis priorizadas, prototipos y caminos respaldados por evidencia hacia una solución.</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>Fija la ventana de 8 semanas y los puntos de control ejecutivos.</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>Redactad juntos la declaración del desafío antes del primer día.</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>Nombra la decisión que el Cliente quiere tomar al final.</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>Construye una temporada ganadora</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>Planificación estratégica</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>El Cliente no solo está listo para una carrera. Muestra el máximo encaje para un campeonato: patrocinio sólido, apertura, tiempo y ambición para construir una carta estratégica capaz de generar varias carreras Orvo con el tiempo.</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>Estructura una agenda ejecutiva en torno a temas y ambiciones estratégicas.</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>Mapea varias carreras posibles y priorízalas por valor, viabilidad y urgencia.</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>Convierte la carta estratégica en una hoja de ruta de experimentos, decisiones y futuros engagements.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>¿Cómo ve el Cliente el problema?</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>Cuanto más abierto es el problema, mayor es el encaje para el descubrimiento exploratorio, la ideación y la definición de la solución.</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>El Cliente ya tiene una solución en mente y solo busca validación.</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>El Cliente tiene una solución preferida y solo está abierto a ajustes limitados.</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>El Cliente entiende el problema, pero aún evalúa algunos caminos alternativos.</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>El Cliente entiende claramente el espacio de oportunidad, pero quiere explorar distintos enfoques de solución.</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>El problema sigue en gran parte sin definir y no hay una visión clara de la metodología ni de la tecnología necesarias para resolverlo.</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>Patrocinio</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>¿Existe un patrocinio ejecutivo real?</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>Orvo necesita un mandato ejecutivo para convertir las hipótesis en decisiones después del engagement.</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>Iniciativa aislada sin mandato para impulsar decisiones después. Sin participación del C-level.</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>Hay interés de un área de negocio, pero no se ha identificado un patrocinador ejecutivo.</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>Existe un patrocinador ejecutivo, pero solo participa ocasionalmente.</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>Un ejecutivo sénior sigue activamente la iniciativa y ayuda a eliminar barreras relevantes.</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>Un ejecutivo C-level está comprometido, presente y tiene autoridad de decisión sobre el dominio.</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>Ambigüedad</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>¿Cuál es la tolerancia del Cliente a la ambigüedad?</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>El encaje aumenta cuando el Cliente entiende que el resultado puede ser un aprendizaje comprobable y no un alcance fijo.</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>Espera un entregable totalmente definido, con alcance, plazos y precio al final del engagement.</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>Acepta una exploración limitada, pero aún espera una previsibilidad casi total.</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>Abierto a hipótesis, siempre que haya un camino claro para priorizar y decidir.</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>Valora los prototipos y el aprendizaje, incluso cuando no hay una respuesta definitiva de inmediato.</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>Se siente cómodo saliendo del engagement con hipótesis y prototipos listos para probar.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Plazos</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>¿Cómo es el calendario?</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>La pista necesita espacio. Un calendario más holgado mejora las probabilidades de completar un ciclo con calidad.</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>Muy urgente. El problema ya debería estar resuelto.</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>Tiempo muy limitado; el Cliente busca una respuesta inmediata.</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>Hay algo de tiempo, pero también una presión importante a corto plazo.</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>Plazo razonable para el descubrimiento, la alineación y los primeros prototipos.</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>El calendario permite un ciclo Orvo completo, de 8 semanas como mínimo.</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>¿Qué tan abierto está el Cliente a nuevas posibilidades?</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>Orvo aporta más valor cuando el Cliente está dispuesto a descubrir nuevas preguntas y no solo a confirmar creencias existentes.</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>Necesita confirmar creencias existentes o validar una implementación solicitada por la sede central.</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>Abierto a pequeñas variaciones, siempre que no cambien de forma significativa la solicitud original.</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>Dispuesto a cuestionar algunas suposiciones y comparar alternativas.</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>Muestra curiosidad por nuevos problemas, modelos y oportunidades.</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>Abierto a descubrir problemas y soluciones completamente nuevos, más allá del contexto original.</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>Haz preguntas de descubrimiento que separen el problema de negocio de la solución solicitada.</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>Identifica quién es dueño del resultado de negocio, no solo quién es dueño de la solicitud del proyecto.</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>Presenta Orvo como una forma de reducir la incertidumbre antes de comprometer una gran inversión.</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>Comprueba qué impulsa la fecha límite: un evento real o un hábito de urgencia.</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>Aporta un ejemplo de otro sector para ampliar el marco antes de acotarlo.</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>Camino Orvo recomendado</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>Puntuaciones por dimensión</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>Próximos pasos</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>Consejos para la próxima conversación</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>Responder de nuevo</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc: volver</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc o una pulsación de dos segundos: cerrar sesión</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>¿Cerrar sesión en esta pantalla?</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>La pantalla vuelve a las páginas de bienvenida.</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>Nombre completo del asistente</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI (Banca, Servicios Financieros y Seguros)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT (Comunicaciones, Medios y Tecnología)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU (Energía, Recursos y Servicios Públicos)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>Cargo o puesto</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>Cargo (opcional)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>Rol (opcional)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>p. ej., responsable de decisiones, influyente</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>Aún sin código de credencial</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir todas</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Descargar todas</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>Sugerir un día</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>Publicar y reservar las salas</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>Compartir la invitación</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>¿Reemplazar la agenda?</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>Los bloques actuales se eliminan y las salas que tenían reservadas quedan libres.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>Una empresa en rápido crecimiento que moderniza sus operaciones clave.</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>Una organización líder del mercado con una fuerte agenda de innovación.</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>Una institución tradicional que inicia una amplia transformación digital.</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>Alinear a la dirección en torno a una hoja de ruta conjunta de innovación.</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>All Hands, Graduación, Tech Talk…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>Líderes de negocio</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>Alta dirección</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Nombre del evento</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>Explorar soluciones de IA y nube para la próxima ola de crecimiento.</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>Equipo de innovación</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>Conversación de renovación; asistirá el CIO.</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>Ver demos funcionales construidas sobre sus propios datos y procesos.</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>Equipo técnico</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>Líderes de tecnología</translation>
    </message>
    <message>
        <source>you</source>
        <translation>tú</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>IA física</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>Robótica e IA que actúan sobre el mundo físico.</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>Visión artificial</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>Lectura de imágenes y vídeo: inspección, conteo, seguridad.</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>IA para datos y servicio</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>Asistentes, agentes y decisiones sobre los datos del cliente.</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>IoT y operaciones conectadas</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>Sensores, telemetría y reacción a lo que informa el terreno.</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>Gemelo digital</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>Un modelo vivo de una planta, producto o proceso sobre el que simular.</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — RA, RV y RM</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>Formación, mantenimiento guiado y recorridos inmersivos.</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>Ciberseguridad</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>Detección de amenazas, confianza cero, operaciones de seguridad.</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>Criptografía poscuántica (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>Migración a prueba de computación cuántica para claves, certificados y datos.</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP y núcleo empresarial</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>Recorridos S/4HANA, clean core y procesos empresariales.</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>Nube y plataformas</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>Migración, landing zones e ingeniería de plataformas.</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>Datos y analítica</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>Plataformas de datos, gobernanza y paneles de decisión.</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>Cliente existente</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>Institución gubernamental</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>Cliente potencial</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>ACCESIBILIDAD</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Reducir movimiento</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>Las animaciones y transiciones terminan al instante</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>Desliza para ver las %s credenciales</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>Abrir todas las credenciales</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>No enviado: este ticket está cerrado</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>Subida cancelada: el ticket no se envió</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>Tu inicio de sesión no se recordará: el llavero del sistema no lo guardó. La próxima vez, vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>La conexión se cortó antes de que el servidor respondiera. Es posible que tu cambio no se haya guardado: compruébalo antes de volver a intentarlo.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Cambiar foto</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>No se pudo volver a adjuntar: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>Tipo de archivo no admitido: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>Como máximo %s caracteres</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>Es posible que tu ticket se haya creado, pero se perdió la respuesta. Revisa tus tickets antes de enviarlo de nuevo.</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>El ticket no se creó. Puedes enviarlo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>No se pudo actualizar la conversación: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>No se pudo actualizar la lista: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>La cuenta existe</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>La respuesta a la creación de %s se perdió, pero la cuenta se creó. Su contraseña de un solo uso no se puede mostrar: restablece su contraseña para fijar una y entregarla.</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>La cuenta %s no se creó. Puedes crearla de nuevo.</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>Preparando el micrófono…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>El mensaje de voz no se grabó correctamente y no se envió. Vuelve a grabarlo.</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>La ventana se abrió en su primera página: --open necesita una dirección, por ejemplo --open /kiosk</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>La ventana se abrió en su primera página: --open admite una dirección de como máximo %s caracteres; la indicada tiene %s</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>La ventana se abrió en su primera página: --open admite una dirección de este programa que empiece por &quot;/&quot;, por ejemplo /kiosk</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>Reserva no confirmada</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>El servidor no respondió, así que la reserva puede haberse hecho. Mira los horarios de la sala antes de volver a reservar.</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>El servidor no respondió y la sala no quedó reservada. Puedes reservarla de nuevo.</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>No reservada</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>Sin confirmar: revisa la sala</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>La cuenta %s existe, pero estos roles no están asignados: %s. Asígnalos en Gestionar roles.</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>La cuenta %s existe, pero puede que estos roles no estén asignados: %s. Revísalos en Gestionar roles.</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>La cuenta %s existe: tu intento anterior la creó. Búscala en la lista para restablecer su contraseña.</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>Abre la reserva y revisa su información antes de volver a editarla.</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>Revisa tu valoración del área antes de volver a valorarla.</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>Guárdala de nuevo para continuar: en el peor caso, la evaluación queda guardada dos veces.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>La respuesta del servidor no llegó, así que aún no hay enlace para compartir. Vuelve a compartir: pedirlo otra vez no causa ningún problema.</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>Vuelve a intentar el cambio: si tu contraseña actual es rechazada, la nueva se guardó.</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>Vuelve a establecerla: la misma contraseña nueva no causa ningún problema.</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>Intenta iniciar sesión más tarde: si tu cuenta ya no existe, se eliminó.</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>Intenta iniciar sesión con este usuario y contraseña: si se envió, se te dirá que espera aprobación.</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>Comprueba el estado antes de volver a pedirlo.</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>Revisa tu rol en el perfil antes de volver a cambiarlo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>La respuesta del servidor para %s no llegó, así que aún no está adjunto. Vuelve a enviarlo: el ticket muestra cada archivo una sola vez.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>No pudimos cargar los datos del panel. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversación</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>No enviado. Enviar de nuevo</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>Reproducir nota de voz, %s de %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>Pausar nota de voz, %s de %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>Preparando nota de voz, %s de %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>Descargar %s</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>Abrir imagen %s</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>Abrir vídeo %s</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>Abrir audio %s</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>Abrir archivo %s</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Todavía se está enviando un mensaje de voz. Si cierras sesión ahora, no se enviará.</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Todavía se está enviando un archivo. Si cierras sesión ahora, no se enviará.</translation>
    </message>
</context>
</TS>