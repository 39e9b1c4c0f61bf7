<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
        <translation>%s Teilnehmer</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>%s Ausweise</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>%s Zeichen über dem Limit</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>%s erstellt, %s nicht möglich: Der Raum war bereits belegt.</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s T</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>%s pro Stück</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>%s in der Agenda</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>%s Position(en) noch ohne Preis.</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s Min.</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>%s benötigen einen externen Partner</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>%s nie beantwortet</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>%s neu</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>%s neue Benachrichtigungen</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s von %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s von %s Punkten</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>%s von %s freigegeben</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>%s von %s freigegeben · wartet auf %s</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s von 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>%s offen</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s Personen</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>%s Promotoren · %s Passive · %s Detraktoren</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s Bewertung</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>%s Bewertungen</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>%s verschoben</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>%s gelöst</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>%s Raumbuchung(en) erstellt.</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>%s Räume</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>%s Aufbau</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>%s freie Zeitfenster heute</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>%s Besuche</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>%s ausstehend</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>%s warten auf Preisangabe</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>%s ohne Raum</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>%s% belegt</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>%s%% von %s erschienen</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s, wir benötigen Ihre Erlaubnis, Ihr Bild zu verwenden.</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s T</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>vor %s T</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%s h</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%s h %s</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>vor %s Std.</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>%s h frei</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s Min.</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>vor %s Min.</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>+%s weitere</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>1 neue Benachrichtigung</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. Welche Technologiebereiche möchten Sie vor allem erkunden?</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. Was sind Ihre wichtigsten geschäftlichen Herausforderungen oder Schwerpunkte?</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. Wer wird teilnehmen und welche Rollen haben die Teilnehmer?</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. Welche konkreten Probleme möchten Sie lösen?</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. Was möchten Sie aus dieser Session mitnehmen?</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>Ein Block muss mindestens 15 Minuten dauern.</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>Eine Buchung wird erst genehmigt, wenn jeder der Bereiche unten sie freigegeben hat.</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>Ein Client Partner bucht einen Termin und gibt an, was er von jedem Bereich braucht.</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>Eine Dialog- oder Agenten-Demo im Fachgebiet des Kunden.</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>Ein paar Fragen, damit wir das Erlebnis auf Sie zuschneiden können.</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>Ein Manager muss Ihren Zugang genehmigen. Sie werden benachrichtigt, sobald das geschieht – Sie können die App schließen.</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>Ein Manager prüft jede Anfrage. Sobald sie genehmigt ist, können Sie sich mit dem gewählten Passwort anmelden.</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>Ein Manager prüft die Anfrage. Nach der Genehmigung melden Sie sich mit diesem Benutzernamen an und legen bei der ersten Anmeldung Ihr Passwort fest.</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>Ein Vormittag
oder eine ganze
Woche.</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>Nach dem Erstellen wird ein Einmalpasswort generiert und angezeigt – geben Sie es weiter, es kann später nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>Ein funktionierender Prototyp für das Problem dieses Kunden.</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>ZUTRITTSTICKET</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>ZUTRITT AUTORISIERT</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>Zugangsausweise</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>Zugangsinformationen</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>Sofortiger Zugriff aus jedem Browser</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>Zugangsanfrage abgelehnt</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>Konto / Vertical, das diese Veranstaltung finanziert</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>Konto erstellt!</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>Account-Verantwortliche(r)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>Weitere hinzufügen (%s/6)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Tag hinzufügen</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>Einen Kleinbuchstaben hinzufügen</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Eine Ziffer hinzufügen</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>Ein Sonderzeichen hinzufügen (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>Einen Großbuchstaben hinzufügen</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>Weiteren Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>Weiteren Tag hinzufügen</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Block hinzufügen</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>Informationen zu den Teilnehmern dieses Besuchs hinzufügen (optional)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>Preis hinzufügen</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>Fügen Sie die Personen hinzu, die zu diesem Besuch kommen – ihre Ausweise werden hier druckfertig erstellt.</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Zum Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>Zu Ihrem Kalender hinzufügen</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>Zusätzliche Hinweise</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Nachmittag</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>Agenda und Räume</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>Agile-Raum</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>Agile-, Briefing-, Konferenz- und Thinking-Raum – einzeln buchbar, mit demselben Genehmigungsweg wie ein vollständiger Kundentermin.</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>Agile-, Briefing-, Konferenz- oder Thinking-Raum</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>Mit dem Kunden abgestimmt</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>Alle %s Freigaben liegen vor.</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>Alle Aktionen</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>Alle Ressourcen</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>Alles erledigt!</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Alle Tage</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>Alle Bereiche haben freigegeben</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>Gesamter Zeitraum · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>Bereits Zugang? Anmelden</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>Ein Admin kann Sie Tech &amp; Design, Marketing oder Business zuordnen.</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>Ein Executive Sponsor ist beteiligt</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>Ein bestehendes Produkt live gezeigt, auf das Publikum zugeschnitten.</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>Beantworten Sie die Fragen, damit wir uns vorbereiten können</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>Jede Person des Bereichs kann unterschreiben. Drei Unterschriften sind nötig – eine pro Bereich.</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>Gibt es etwas zum Raum, zu den Gästen oder zur Bewirtung, das man wissen sollte?</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>Was das Team wissen sollte…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple, Outlook-Desktop oder andere</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>Freigabebereiche</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>%s (%s) genehmigen</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>Buchung genehmigen</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>Benutzer genehmigen</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>Bestätigen Sie den Code auf Ihrer Wear OS-Uhr</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>Diese Buchung genehmigen?</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Genehmigt</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>Erst genehmigt, wenn jeder Bereich freigegeben hat.</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>Genehmigt, aber der Bereich wurde nicht festgelegt: %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>Archivierte Unterhaltungen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>Möchten Sie diese Buchung wirklich stornieren? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>Möchten Sie %s wirklich löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>Bereiche erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>Etwa 40 Personen, inklusive Mittagessen.</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>Ankunftszeiten, Fahrer, besondere Bedürfnisse</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>Neues Datum anfordern</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>Neue Uhrzeit anfordern</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>Bitten Sie die Person, die Sie eingeladen hat, um einen neuen Link.</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>Korrektur anfordern</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>Bewertet am %s</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>Bewertet, dann gebucht, dann genehmigt.</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>Bewertungen, aus denen eine Buchung wurde</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>Rollen zuweisen</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>Mindestens %s Zeichen</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>Mindestens 2 Zeichen</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Mindestens 8 Zeichen</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>Mindestens eine Rolle muss ausgewählt sein.</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>Datei anhängen</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>Genehmigung der Leitung anhängen</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>Anhänge (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>Anhänge (optional)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>Teilnehmer (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>Teilnehmer (optional)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>Teilnehmerzahl überschreitet die Raumkapazität von %s</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>Aktualisieren Sie jetzt, um die App weiter zu nutzen.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>Aktualisieren Sie, um die App weiter zu nutzen.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>Jetzt verfügbar</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>Verfügbare Zeiten</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>Avatar erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>Durchschnittliche Teilnehmerzahl</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Durchschnittliche Kosten</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>Durchschnittlicher Eignungswert</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>Durchschnitt je Dimension, 1 bis 5.</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>Durchschnittswert, genehmigt</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>Durchschnittswert, nicht genehmigt</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>Ø Tage bis zur Freigabe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>Zurück zu den Buchungsoptionen</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Ausweis</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>Taschen vorbereitet</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>Band oder Musik</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>Banner produziert</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Basisinformationen</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>Vor Ihrem Ausweis</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>Biometrische Anmeldung fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buchen</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>%s buchen</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>Raum buchen</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Jetzt buchen</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Gebucht</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>Gebucht von</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>Buchungsdetails</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>Buchungs-ID ist erforderlich</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>Buchungsinfo</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>Buchung erfolgreich genehmigt!</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>Buchung storniert</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>Buchung erfolgreich erstellt!</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>Buchungsformular-Panel</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>Buchung nicht gefunden</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>Buchungsbenachrichtigungen</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>Buchungsanfragen werden hier angezeigt</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>Buchung erfolgreich verschoben! Status geändert zu „In Prüfung“.</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>Buchung erfolgreich geteilt</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>Buchung erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>Buchung erfolgreich aktualisiert! Status geändert zu „In Prüfung“.</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>Buchung: %s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>Kurze Beschreibung der Organisation</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>Kurze Zusammenfassung Ihres Anliegens</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>Briefing-Raum</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>Bringen Sie Ihre
Kunden
zu Orvo.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>Budget genehmigt</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>Budgetzyklus</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>Budgetliste</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>Stellen Sie hier den Tag zusammen. Beim Veröffentlichen werden die Räume gebucht.</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>Stoßzeiten</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>Nach Branche</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>C-Level oder Presse nehmen teil</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>DEMNÄCHST</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>Buchung stornieren</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>Diese Buchung stornieren. Auch für genehmigte Buchungen möglich, die storniert werden müssen.</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>Stornierungsgrund</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>Stornierungsgrund (optional)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>Ein Datum in der Vergangenheit kann nicht gebucht werden</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>Eine Uhrzeit in der Vergangenheit kann nicht gebucht werden</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>Kapazität: %s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>Catering-Anbieter</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>Zu mietende Stühle</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>Änderung
angefordert</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>Preis ändern</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>Angeforderte Änderungen</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Status ändern</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>Check-in</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>Erledigte Checklistenpunkte</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>Neues Datum wählen</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>Passwort wählen</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>Raum wählen</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>Wählen Sie zwischen einem Besuch und einem Innovation Exchange</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>Wählen Sie die Art des Kundentermins.</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>Wählen Sie die Art des Besuchserlebnisses</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>Bereit zur Buchung. Orvo Visit, Innovation Exchange und Hackathon stehen alle offen – der Weg oben ist eine Empfehlung, keine Einschränkung.</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>Klicken Sie auf ein verfügbares Datum, um zu verschieben</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>Kundenbesuche, Kundentermine und Veranstaltungen – ein zentraler Einstieg.</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>Bewertete Kunden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>Panel schließen</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Kaffeepause</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Demnächst verfügbar</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>Befehlspalette</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>Komprimierte Datei</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>Konferenzraum</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>Preis bestätigen</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Bestätigt</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>Bestätigt von %s</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>Uhr verbinden</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>Inhalte vor Ort geladen und getestet</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>Firmen-E-Mail</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>Firmen-Benutzername</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>Kosten und Raum</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>Buchung nicht möglich</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>Ausweise konnten nicht exportiert werden: %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>Das Dashboard konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>Die Zahlen für diese Filter konnten nicht geladen werden: Die angezeigten gehören zu den vorherigen Filtern.</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>Dieser Abschnitt konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>Die Kalenderdatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>Der Kalender konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>Ausweise konnten nicht gedruckt werden: %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>Der Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>Fingerabdruck konnte nicht gelesen werden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>Speichern fehlgeschlagen. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>Es konnte keine sichere Verbindung hergestellt werden. Prüfen Sie Datum und Uhrzeit Ihres Geräts oder versuchen Sie ein anderes Netzwerk.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>Der Server ist nicht erreichbar. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>Buchung erstellen</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>Einladung erstellen</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>Neuen Benutzer erstellen</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>Support-Ticket erstellen</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>Erstellt von %s</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>Ticket wird erstellt...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>Maßgeschneiderter Software-Prototyp</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>Bewerteter Kunde</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>Belegte Tage</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>Tage bis zur Entscheidung</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>Tage bis zum Angebot</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>Tage bis zur Preisangabe</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>Deal-Status</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>Auftragswert im Spiel (BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>Bedarf angeben</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>Geben Sie an, was Ihr Team braucht, mit Ihrer Kostenschätzung. Das Marketing bestätigt die Preise und präsentiert das Angebot.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>Gestaltete Erzählung, keine generische Vorlage.</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>Ausführliche Beschreibung Ihres Anliegens</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>Hat sich die Bewertung bestätigt?</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>Ernährungseinschränkungen erfasst</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>Buchung verwerfen?</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>Verschiedene Kunden, nach ihrem letzten Besuch.</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>Erzwingen Sie beim nächsten Treffen keine höhere Punktzahl. Nutzen Sie die Lücken als Gesprächsanlässe.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>APK direkt herunterladen</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>Datei herunterladen</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>PDF herunterladen</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>Alle herunterladen (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>Download fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>Download für Ihre Plattform</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>Installationsprogramm herunterladen (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>tar.gz herunterladen</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>Heruntergeladen: %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>%s wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>Dokument wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>Lädt eine .ics-Datei herunter.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>KUNDENTERMIN · DATUM</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>Jeder Bereich prüft seinen eigenen Teil</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>Jeder Bereich prüft seinen eigenen Teil. Erinnern Sie diejenigen, die noch ausstehen.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>Änderung erforderlich</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>Änderung angefordert</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>Raumbuchung bearbeiten</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Block bearbeiten</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>Informationen bearbeiten</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>Änderung angefordert</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>Änderung erfolgreich angefordert</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>Aufwand vom System gemessen, Qualität aus Bewertungen nach der Veranstaltung.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>E-Mail (optional)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>E-Mail ist erforderlich</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>E-Mail*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Personalnummer</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>Personalnummer ist erforderlich</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>Die Endzeit muss nach der Startzeit liegen</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Kundentermin</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>Details zum Kundentermin</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>Art des Kundentermins</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>Engagement validiert</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>Kundentermine</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>Engagements, Events und Raumbuchungen auf einer Achse.</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>Gib eine Menge von mindestens 1 ein.</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Geben Sie eine gültige E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>Geben Sie einen gültigen Preis ein.</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>Neues Passwort eingeben</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>Namen der Organisation/Firma eingeben</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>Personalnummer eingeben</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>Vollständigen Namen eingeben</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>Unternehmenslösung</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>Terminplanung auf Enterprise-Niveau für moderne Büros.
Verwalten Sie Besuche, Raumbuchungen und Kapazitäten mit Echtzeit-
Benachrichtigungen auf allen Plattformen.</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>Fehler bei der Audiowiedergabe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>Fehler beim Laden der Buchung</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>Fehler beim Laden der Buchungen</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>Fehler beim Genehmigen der Buchung: %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>Fehler beim Stornieren der Buchung: %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>Fehler beim Kopieren des Links: %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>Fehler beim Erstellen der Buchung: %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>Fehler beim Erstellen des Tickets: %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>Fehler beim Laden der Agenda</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>Fehler beim Laden der Verfügbarkeit: %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>Fehler beim Laden des Entwurfs: %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>Fehler beim Laden der Benachrichtigungen</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>Fehler beim Laden der Räume</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>Fehler beim Öffnen des Download-Links: %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>Fehler bei der Dateiauswahl: %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>Fehler beim Anfordern der Änderung: %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>Fehler beim Anfordern der Verschiebung: %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>Fehler beim Verschieben der Buchung: %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>Fehler beim Senden des GIFs: %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>Fehler beim Senden der Nachricht: %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>Fehler beim Teilen: %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>Fehler beim Aktualisieren der Buchung: %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>Fehler beim Aktualisieren des Status: %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>Fehler beim Hochladen der Dateien: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Fehler: %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>Geschätzte Kosten (BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>Geschätzte Stückkosten (optional)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Veranstaltung</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>Veranstaltungs- und Deal-Informationen</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Veranstaltungsart</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>Veranstaltung erfolgreich zu Ihrem Kalender hinzugefügt!</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Veranstaltung bei Orvo</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>Veranstaltungstag</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>Veranstaltungstage</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>Name der Veranstaltung ist erforderlich</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Veranstaltungen</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>Veranstaltungen und Raumbuchungen nebeneinander.</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>Jeder Block braucht einen Namen.</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>Jedes Team gibt seinen Bedarf an; Sie bestätigen die Preise und präsentieren das Angebot.</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>Alle Personen eines Bereichs müssen freigeben, bevor er abgeschlossen wird.</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Alles bei Orvo</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>Alles in Ihrer Warteschlange ist freigegeben.</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Excel-Tabelle</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>Erwartete Ergebnisse festgelegt</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>Angefragte Erlebnisse.</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>Zu bauende Erlebnisse: Prototypen, Immersives, Video, Demos.</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>Zu liefernde Erlebnisse</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>Läuft in 7 Tagen ab</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>Erläutern Sie, was geändert werden muss...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>Erläutern Sie, warum eine Verschiebung nötig ist...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>Erläutern Sie, warum diese Buchung storniert wird...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>Externer Partner</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>Zusätzliche Bildschirme oder Projektoren</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>Raum konnte nicht gebucht werden: %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>Audio konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>PDF konnte nicht geladen werden: %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Bild konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>Fragebogen konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>Dokument konnte nicht geöffnet werden: %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>Buchung konnte nicht geteilt werden</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>Download konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>%s konnte nicht hochgeladen werden</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>%s konnte nicht hochgeladen werden: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>Ausweichlösung bereit, falls etwas ausfällt</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Funktionswunsch</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>Funktionsreich</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>Das Feedback nach der Veranstaltung geht an jeden Bereich einzeln – jedes Team erfährt, wie sein Teil des Tages ankam.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>Datei zu groß. Maximale Größe: %s MB</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>Dateityp: %s
Größe: %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>Zum Testen ausfüllen</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>Mit Testdaten ausfüllen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>Vorherige Sprachnachricht wird abgeschlossen…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>Sprachnachricht wird abgeschlossen…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>Erste Antwort</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>Fünf Fragen vor der Terminwahl. Ziel ist nicht, den Kunden anzunehmen oder abzulehnen – sondern das richtige Einstiegstempo zu wählen.</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>Speisen &amp; Getränke</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>Vier Räume,
stundenweise
buchbar.</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>Den ganzen Tag frei</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>Jetzt frei</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>Vom ersten Bedarf bis zum Angebot.</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>Vollständiger Name (optional)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>Vollständiger Name*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>Finanzierung</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>Möbel &amp; Ausstattung</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>Werbegeschenke vorrätig</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>Wird der Person als Nachricht gesendet.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Kalender</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>Grün ist frei. Orange zeigt, bis wann belegt.</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>Geführte Session, in der der Kunde etwas baut.</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>Hackathon</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>Hackathon (ganztägig)</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>Hardware geprüft (Audio, Video, AR)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>Hotel gebucht</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>Gebuchte Stunden im Verhältnis zu den Öffnungsstunden.</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>Wie aus einer Anfrage eine Veranstaltung wird</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>Wie hat jedes Team abgeschnitten?</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>Wie viele Kits</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>Wie viele Mahlzeiten</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>Wie viele Personen</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>Wie viele?</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>Wie bereit die bewerteten Kunden sind.</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>Wo die bewerteten Kunden gelandet sind.</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>Wie der Raum genutzt wird</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>Wie dringend es ist</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>Wie Ihr Name angezeigt werden soll</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>Einverstanden, Ausweis anzeigen</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>Lieber nicht</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>Das Bild muss kleiner als 10 MB sein</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>Immersiver Raum: Projektion, Klang und Interaktion.</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Verbesserung</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>In Prüfung, weil</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>Im Angebot</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>Informationen wurden geändert</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>Erstes Angebot an jedes Team</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>Innovation Exchange</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>Innovation Exchange (7 h)</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>Integritätsprüfung erledigt</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>Interne Notizen</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>Ungültige E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>Ungültige Uhrzeit.</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>Einladung erfolgreich erstellt!</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>Einladungslink in die Zwischenablage kopiert!</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Einladungen</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>Es wird niemals verkauft, und Sie können jederzeit die Löschung verlangen.</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>Es ist der erste Teil Ihrer Firmen-E-Mail – alles vor dem @.</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>Positionen noch ohne Preis</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>Dabei seit %s</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>Geben Sie einfach an, was Sie schon wissen. Jedes Team erarbeitet daraus anschließend mit Ihnen den detaillierten Plan – Zahlen oder Lieferanten brauchen Sie hier nicht.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>Ausweis jederzeit sichtbar tragen</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>Kiosk</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>Raumaufteilung festgelegt</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ausgeschlossen</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>Nur Buchstaben, Ziffern, Punkte, Bindestrich und Unterstrich</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>Mehr laden</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Mehr laden</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>Verfügbare Zeiträume werden geladen...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>Lokaler Transport organisiert</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Logistik</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>Logistikdetails</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>Sehen Sie sich die Agenda an, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>Sehen Sie sich die Freigabe des Bereichs an, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>Jemand anderes hat diese Checkliste inzwischen gespeichert. Sie zeigt jetzt dessen Änderungen zusammen mit Ihren: Prüfen Sie sie und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>Sehen Sie sich den Status der Buchung an, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>Sehen Sie sich das Budget an, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>Das wurde doch gespeichert: Das Budget zeigt es, und nichts wurde erneut gesendet.</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>Sehen Sie sich die Liste der Einladungen an, bevor Sie eine weitere senden.</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>Sehen Sie sich die Buchungen des Raums an diesem Tag an, bevor Sie erneut buchen.</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>Sehen Sie sich den Status des Tickets an, bevor Sie ihn erneut ändern.</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>Sehen Sie sich die Angaben des Benutzers an, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>Sehen Sie auf die Uhr: Sie meldet sich an, sobald der Code angenommen ist.</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>Sehen Sie sich Ihr Profil an, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>Rollen verwalten</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>Das Marketing bestätigt den Endpreis.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>Max.: %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>Maximal 6 Dateien erlaubt</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>Braucht evtl. externen Partner oder Ausrüstung</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>Nachricht (optional)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>Mind. 8 Zeichen</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>Erforderliche Buchungsinformationen fehlen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Vormittag</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>Am häufigsten</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>Am meisten angefragt</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>Mehrtägiger kollaborativer Hackathon</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>Mehrtägige Innovationssession mit 5 Wochen Vorbereitung</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>Muss mindestens 1 sein</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>Muss Groß- und Kleinbuchstaben, eine Ziffer und ein Sonderzeichen enthalten</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>Mein Bereich</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>Meine Buchungen</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>Mein Bereich</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>Meine Uhr</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>ÄNDERUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>VERSCHIEBUNG ERFORDERLICH</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>NICHT GENEHMIGT</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>JETZT</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>NPS und Aufwand pro Team</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Der Name darf nicht leer sein</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>Name ist erforderlich</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>Der Name muss mindestens 2 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>Name oder Squad</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>Name, Key Visual und angewandte Elemente für die Veranstaltung.</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>Verschiebung
nötig</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>Externer Partner nötig</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>Erfordert %s Werktage Vorlauf. Frühester Termin: %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>Braucht einen externen Partner</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>Änderung erforderlich</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>Braucht Essen oder Getränke</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>Braucht Druckmaterial oder Werbegeschenke</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>Verschiebung erforderlich</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>Braucht Platz über die üblichen Räume hinaus</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>Neue Buchung</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Neue Einladung</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>Neue Benachrichtigung</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>Neue Anfragen</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>Neues Ticket</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>Neues Ticket</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Neuer Code</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>Das neue Passwort muss mindestens 8 Zeichen lang sein</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>Neue Anfrage</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>Nächster Ausweis</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>Nächste Schritte geplant</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>Melden Sie sich beim nächsten Mal per Berührung an, statt Ihr Passwort einzugeben.</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>Kurzname (Login)</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>Kurzname ist erforderlich</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>Der Kurzname muss mindestens 2 Zeichen lang sein</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>Noch keine Buchungen</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>Kein QARN-Konto festgelegt – es gibt niemanden, an den das Angebot gesendet werden kann.</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>Noch kein Konto? Zugang anfordern</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>Keine Aktivitätsprotokolle gefunden</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>In diesem Zeitraum wurde keine Agenda veröffentlicht.</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>Noch keine Agenda.</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>Für diesen Zeitraum liegen noch keine Bewertungsdaten vor.</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>Noch keine Teilnehmer hinzugefügt. Klicken Sie auf „Teilnehmer hinzufügen“, um Besucherdaten zu erfassen.</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>Noch keine Teilnehmer registriert</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>Für dieses Datum sind keine Zeitfenster verfügbar</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>Auf diesem Gerät sind keine biometrischen Daten eingerichtet.</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>Keine Buchungen am Wochenende</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>Kein Budget in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>Keine Verbindung zum Server. Ihre Sitzung und Ihre Arbeit bleiben erhalten.</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>Noch keine Unterhaltungen</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>Noch keine Daten für diesen Zeitraum.</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Noch keine Entscheidung.</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Keine Veranstaltungen</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>Keine Veranstaltungen in diesem Monat</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Noch kein Verlauf</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>Keine Internetverbindung. Prüfen Sie Ihr WLAN oder Ihre mobilen Daten.</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>Keine Einladungen gefunden</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>Kein Mikrofon</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>Heute keine freien Zeiten mehr</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>Keine weiteren Benachrichtigungen</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Keine Benachrichtigungen</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>Noch keine Bewertungen nach Veranstaltungen.</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>Keine Antworten auf den Fragebogen verfügbar</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>Kein Raum</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>Keine Tickets in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>Noch keine Tickets</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>Für dieses Datum sind keine Zeitfenster verfügbar</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Keine Benutzer gefunden</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>Diesem Bereich ist noch niemand zugeordnet – bitten Sie einen Admin, ihn zuzuweisen.</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>Nicht genehmigt</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>Nicht erforderlich</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>Nicht genehmigt</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Noch nicht gesendet</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>Noch nichts angegeben.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Hier ist noch nichts.</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>Nichts in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>Keine Treffer.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>Heute ist nichts geplant.</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>Heute nichts.</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>Nichts wartet auf Sie.</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>Benachrichtigung gelöscht</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>Neuerungen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ORVO DESK</source>
        <translation>ORVO DESK</translation>
    </message>
    <message>
        <source>Objective / Interest</source>
        <translation>Ziel / Interesse</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>Ziel / Interesse an Orvo (optional)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>Davon genehmigt</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>Danach zeigt Ihr Kalender die Zeit als belegt an.</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>Pro Person wird ein Zugangsausweis erstellt.</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>Eine App, jedes Gerät. Nahtlose Synchronisierung über alle Plattformen.</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>Ein Kleinbuchstabe</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>Eine Ziffer</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>Eine Person pro Bereich gibt frei</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>Ein Sonderzeichen</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>Ein Großbuchstabe</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>Einmalpasswort</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>Nur Tage, die noch frei sind, können gewählt werden.</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>Nur Buchstaben, Ziffern, Punkte und Unterstriche</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>Nur der Teil Ihrer Firmen-E-Mail vor dem @.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Orvo Desk öffnen</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>Öffnen Sie Orvo Desk auf Ihrem Telefon und geben Sie diesen Code ein</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>Eröffnen Sie ein Ticket – das Support-Team antwortet hier.</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>Ausweis öffnen</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>Benachrichtigung öffnen</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>Öffnen Sie die App auf Ihrer Uhr und geben Sie den angezeigten Code ein.</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>Öffnet sich speicherbereit.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>Optional. Tech &amp; Design antwortet mit dem vollständigen Vorschlag, was gebaut und gezeigt wird.</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>Oder zum Aktualisieren nach unten ziehen</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>Beschreibung der Organisation (optional)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>Informationen zur Organisation</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>Name der Organisation</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>Art der Organisation</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>Name der Organisation ist erforderlich</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Orvo-Zutrittsticket
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | Terminplanung für Bürobesuche im Unternehmen</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Orvo-Eignungsbewertung</translation>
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
        <translation>Orvo Visit</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>Orvo Visit (2-4 h)</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>Orvo Visit dauert einen Vormittag oder Nachmittag; Auf- und Abbau werden drumherum reserviert. Innovation Exchange und Hackathon laufen über mehrere Tage.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>Andere Zeiten</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>Außerhalb von %s-%s. Das geht trotzdem, das Team muss es nur wissen.</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>Außerhalb der Öffnungszeiten (08:00–19:00).</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Im Zeitverlauf</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>PRÜFUNG AUSSTEHEND</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>Parkplatz reserviert</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>Partner, falls bekannt</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>Gib dieses Passwort an %s weiter. Es wird nur jetzt angezeigt und kann später nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Passwort erfolgreich geändert!</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>Das Passwort erfüllt nicht alle Anforderungen</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>Passwort ist erforderlich</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein und Groß- und Kleinbuchstaben, eine Ziffer und ein Sonderzeichen enthalten</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>Das Passwort muss mindestens einen Großbuchstaben, einen Kleinbuchstaben, eine Ziffer und ein Sonderzeichen enthalten</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>Passwort erfolgreich zurückgesetzt!</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>Passwort erfolgreich festgelegt</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>Sie können auch die ganze E-Mail-Adresse einfügen – der Teil nach dem @ wird automatisch entfernt.</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>Genehmigung ausstehend</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>Genehmigung ausstehend (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>Es kommen Leute von außerhalb</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>Beteiligte Personen aus Tech &amp; Design</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>Reisende Personen</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>Nach Format, ohne ausgeschlossene Positionen.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>Fotograf oder Videograf gebucht</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>Während des Besuchs werden Fotos gemacht, in den Räumen und bei den Erlebnissen.</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>Physisches Modell oder Mock-up</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>Physischer Aufbau zum Anfassen, Bewegen oder Spielen.</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>Datum wählen, Kunden beschreiben, Genehmigung abwarten. Dann einen Ausweis pro Teilnehmer drucken – mit QR-Code und Lochmarkierung für das Umhängeband.</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>Tag wählen</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>Neues Datum wählen</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>Neue Uhrzeit wählen</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>Wählen Sie einen Raum, um die heute freien Zeitfenster zu sehen.</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>Uhrzeit wählen</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>Wählen Sie einen verfügbaren Tag, um fortzufahren</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>Wählen Sie mindestens einen Tag.</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>Wählen Sie eine Option, um fortzufahren</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>Wählen Sie eine Option, um fortzufahren. Buchungen erfordern mindestens %s Werktage Vorlauf.</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>Wählen Sie den Tag und die Tageshälfte.</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>Wählen Sie die Uhrzeiten.</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Über Teams erinnern</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>Plattform (optional)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>Bitte beantworten Sie alle Fragen</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>Bitte beantworten Sie alle Pflichtfragen</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>Bitte beantworten Sie diese Fragen, damit wir ein auf Sie zugeschnittenes Erlebnis vorbereiten können.</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>Bitte beantworten: %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>Bitte kommen Sie 15 Minuten früher</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>Bitte bestätigen Sie Ihr Passwort</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>Bitte geben Sie eine Beschreibung ein</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>Bitte geben Sie ein neues Passwort ein</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>Bitte geben Sie einen Titel ein</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>Bitte geben Sie Ihr aktuelles Passwort ein</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>Bitte füllen Sie alle Pflichtfelder aus</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>Bitte verschieben Sie diese Buchung auf ein anderes Datum bzw. eine andere Uhrzeit.</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>Bitte prüfen Sie diese Buchung und nehmen Sie die nötigen Änderungen vor.</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>Bitte wählen Sie eine Branche</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>Bitte wählen Sie die Art des Kundentermins</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>Bitte wählen Sie eine Option für: %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>Bitte wählen Sie mindestens eine Option für: %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>Bitte wählen Sie mindestens eine Zielgruppe</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>Bitte wählen Sie die Art der Organisation</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>Bitte legen Sie ein neues Passwort fest, um fortzufahren</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>Bitte geben Sie die Art der Organisation an</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>Bitte geben Sie die Art an</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>Position (wird auf dem Ausweis angezeigt)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>Vorbereitung IE (nächster Tag)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>Vorbereitung IE (Nachmittag desselben Tages)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>Zeigen Sie diesen Ausweis am Empfang vor</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>Präsentation oder Deck</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>Jedem Teil ist ein Präsentator zugewiesen</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>Vorschau nicht verfügbar</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>Vorheriges Datum</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>Vorherige Uhrzeit</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>Vorheriger Ausweis</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>Preis für diese Position festlegen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>Alle drucken (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>Ausweis drucken</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>Ausweis für Antragsteller drucken</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>Jetzt drucken</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>Druckmaterial fertig</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>Gedrucktes, geschnittenes oder 3D-gedrucktes Objekt zum Anfassen.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>Problemstellung</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>Problemstellung formuliert</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>Problemstellung, Validierung des Engagements und Ergebnisse.</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>Produziertes Stück: Fallstudie, Teaser oder Aftermovie.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>Profil erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>Angaben zur Organisation und zum Antragsteller machen</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Zweck</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>Zweck (optional)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>QARN-Konto</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN: %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Fragebogen</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>Antworten zum Fragebogen</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>Fragebogen ausgefüllt</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>Kurzer Call, Workshop…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>Kurze Tour oder ganztägiges Erlebnis</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>Bepreist</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>Bewerten Sie jedes Team einzeln – so erreicht das Feedback diejenigen, die darauf reagieren können.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>Startklar</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>Bereit · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>Verfügbarkeit in Echtzeit, sofortige Benachrichtigungen und
intelligente Planung mit modernster Technologie.</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>Grund (optional)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>Letzte Aktivitäten</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>Empfang und Ausweise instruiert</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>Komplett geprobt</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>Benutzer ablehnen</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>Zugangsanfrage von %s ablehnen? Das Konto bleibt erhalten – die Person sieht den Grund und kann erneut anfragen.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Beziehungsphase</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>Zum Abbrechen loslassen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>Verlängerungsgespräch, der CIO nimmt teil.</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>Mietanbieter</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>Mieten oder externe Beauftragung dauert länger.</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>Liste wieder öffnen</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>Änderung anfordern</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>Verschiebung anfordern</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>Zugang anfordern</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>Zugang erneut anfordern</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Anfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Anfrage gesendet</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>Anfrage erneut gesendet.</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>Den Benutzer bitten, diese Buchung zu ändern.</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>Den Benutzer bitten, diese Buchung auf ein anderes Datum bzw. eine andere Uhrzeit zu verschieben.</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>Anfragen.
Genehmigen.
Eintreten.</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>Angefragt von %s – stimmen Sie die Details über Teams mit der Person ab.</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>Angefragte Erlebnisse</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>Angaben zum Antragsteller</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>Zugangsanfrage als %s</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Anfragen</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>Anfragen und wie viele genehmigt wurden.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>Verschiebung erforderlich</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>Verschiebung angefordert</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>Verschiebung angefordert</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>Verschiebung erfolgreich angefordert</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>Verschoben</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>Passwort für %s zurücksetzen</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>Ausweis beim Verlassen zurückgeben</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>Vor dem Drucken beide Seiten prüfen</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>Nacharbeit</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>Roboter-Miete, 4 Personen reisen an…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>Rollen für %s</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>Rollen erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>Raumbuchung</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>Raumbuchungs-ID ist erforderlich</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>Rauminformationen</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>Raumbuchung genehmigt</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>Raumbuchung storniert</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>Raumbuchung nicht gefunden</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>Raumbuchung verschoben</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>Raumbuchung aktualisiert</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>Raumbuchungen</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>Raumbuchungen sind von Montag bis Freitag möglich</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>Raumauslastung</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>Belegte Räume</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>Räume heute</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Fortschritt speichern</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>Die gespeicherte Anmeldung ist abgelaufen. Geben Sie Ihr Passwort erneut ein.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Wird gespeichert…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>Bewertung läuft…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>GIFs suchen</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>Nach Beschreibung suchen...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>Unterhaltungen durchsuchen...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>Auf dieser Seite suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>Art des Kundentermins wählen</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Zeitraum wählen</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>Zielgruppe wählen</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>Besuchsart wählen</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>Wählen Sie eine Unterhaltung, um zu chatten</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>Wählen Sie ein Ticket, um die Unterhaltung anzuzeigen</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>Zielgruppe wählen</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>Branche wählen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Nachricht senden</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>Angebot an QARN senden</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>Bewertung senden</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>Gesendet am %s</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>An QARN gesendet</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>Serverfehler (%s). Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>Der Server hat eine ungültige Antwort zurückgegeben.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>Beginn und Ende festlegen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Aufbau</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>Aufbau + Abbau</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>Buchung teilen</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>%s von %s Protokolleinträgen werden angezeigt</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>Wird der Person angezeigt</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>Mit Fingerabdruck anmelden?</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>Für diesen Bereich freigeben</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>Abmeldung läuft...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>Konto wird gelöscht...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>Freigabefortschritt</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>Freigegeben</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>Vereinfachen Sie Ihre
Büro-Terminplanung</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>Simultanübersetzung organisiert</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>Seit %s · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>Smarte Funktionen
für moderne Teams</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>Einige Buchungen konnten nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>Einige Momente werden gefilmt, und Sie werden eventuell gebeten, ein kurzes Testimonial aufzunehmen.</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>Jemand stellt eine Anfrage</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>Etwas muss gebaut oder prototypisiert werden</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>Bei uns ist etwas schiefgelaufen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Etwas ist schiefgelaufen. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>Tonanlage geprüft</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>Flächennutzung</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>Räume im System gebucht</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>Räume, Bewirtung, Logistik, Materialien und Finanzierung.</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>Art der Organisation angeben</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>Stakeholder erfasst</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>Beginnen Sie mit einem vorgeschlagenen Tag und passen Sie ihn an – ein leerer Bildschirm bleibt meist leer.</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>Startzeit gewählt.</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>Status aktualisiert: %s</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>In der Box bleiben</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>Schritt %s von %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>Noch zu prüfen: %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>Noch zu prüfen: %s und %s weitere</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>Noch auszufüllen: %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>Strategisches Meeting mit dem C-Level. Fallbeispiele zur digitalen Transformation präsentieren.</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>Ihre App-Version ist veraltet und wird nicht mehr unterstützt.</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>Buchung absenden</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>Ticket absenden</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Eingereicht</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>Erfolgskennzahlen vereinbart</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>Summe aus Team-Schätzungen und vom Marketing bestätigten Preisen – ausgeschlossene Positionen zählen nicht.</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>Lieferant oder Partner</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>Lieferant oder Lagerort</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Support-Ticket</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>Support-Tickets</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>Support-Ticket</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>Wischen zum Navigieren • Aufziehen zum Zoomen • Tippen zum Ausblenden</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>Zur Rolle %s gewechselt</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>Büro São Paulo</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>Zu mietende Tische</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>Ihre Buchung wird geöffnet…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Zielgruppe</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>Zielgruppe *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>Team-Schätzung</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>Team-Leistung und NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>Teams wurde nicht geöffnet. E-Mail-Adressen kopiert.</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>Abbau</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>Abbau IE (Vortag)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>Abbau IE (Vormittag desselben Tages)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>Tech &amp; Design</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design, Marketing und Business nebeneinander.</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>Technologieschwerpunkt</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>Geben Sie an, welchen Kunden Sie bewertet haben.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>Danke für Ihr Feedback</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>Das Konto, das diese Veranstaltung finanziert.</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>Die Bewertung empfiehlt eines der Formate. Sie können jedes der drei wählen.</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>Der Block endet, bevor er beginnt.</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>Die Budgetliste ist leer.</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>Der Kunde stellt Daten zur Verfügung</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>Die eigenen Zahlen des Kunden als visuelle Geschichte.</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>Der Code ist abgelaufen.</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>Das Datum hat sich geändert</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>Das Datum ist bestätigt</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>Das Ende muss nach dem Beginn liegen.</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>Der exakte Uhrenbildschirm, live. Ziehen zum Scrollen, Tippen zum Aktualisieren.</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>Der Ablauf</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>Der Zeitraum auf einen Blick</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>Die persönliche Überraschung, von der man weitererzählt.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Das Programm</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>Die Warteschlange und wie schnell sie vorankommt.</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>Dieselbe Veranstaltung kann an nicht aufeinanderfolgenden Tagen stattfinden.</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>Die Planungsebene, mit der Client Partner und BRMs Kundentermine planen, Räume reservieren und jeden Besucher durch die Tür bringen.</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>Der Server hat das neue Konto nicht bestätigt.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>Der Server hat zu lange für die Antwort gebraucht. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>Der Server hat zu lange für die Antwort gebraucht. Ihre Änderung wurde möglicherweise gespeichert: Prüfen Sie das, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>Die Antwort des Servers ist nicht angekommen, und die Änderung ist nicht vorhanden: Sie wurde nicht gespeichert. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>Die Antwort des Servers ist nicht angekommen, daher wurde dies möglicherweise gespeichert. %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>Die Antwort des Servers ist nicht angekommen, daher wurde dies möglicherweise gespeichert. Prüfen Sie das, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>Die Antwort des Servers ist zu groß.</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>Der Ort</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>Das Ticket wurde nicht gesendet: Versuchen Sie die fehlgeschlagenen Dateien erneut oder entfernen Sie sie.</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>Die Uhr erhält denselben Zugriff wie dieses Konto.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>Dann können wir Ihren Ausweis hier nicht ausstellen</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>Es geht um einen Auftrag</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>Sie wollten etwas Interaktives mit ihren eigenen Daten sehen.</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>Sie unterschreiben auch hier: Jede Person öffnet diese Veranstaltung unter „Mein Bereich“ und unterschreibt für sich selbst.</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>Thinking-Raum</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>Dieser Kunde kann noch nicht eingeplant werden. Arbeiten Sie zuerst an den Lücken oben.</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>Diese Veranstaltung wurde aus Orvo Desk hinzugefügt.</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>Diese Einladung ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>Dieser Einladungslink ist nicht mehr gültig.</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>Der Kunde ist zum ersten Mal hier</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>Dies ist Ihr Zugangsausweis für %s. Zeigen Sie ihn am Empfang vor – ausgedruckt oder auf Ihrem Telefon.</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Diese Liste</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>Dieses Material kann verwendet werden, um zu zeigen, was bei Orvo passiert – intern und öffentlich.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>Diese Frage muss beantwortet werden</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>Dieses Ticket wurde geschlossen, bevor Ihre Nachricht gesendet wurde: Sie kann hier nicht mehr gesendet werden.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>Dadurch werden %s Tag(e) blockiert</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>Dadurch wird die Unterhaltung geschlossen. Der Ticketstatus ändert sich zu „%s“.</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>Dadurch werden Ihr Konto und alle zugehörigen Daten dauerhaft gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>Ticket-ID ist erforderlich</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>Ticketcode kopiert</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>Ticket erfolgreich erstellt!</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>Ticket nicht gefunden</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>Tickets nach Kategorie.</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>Tickets nach Priorität.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>Lösungszeit</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>Zu viele Versuche. Melden Sie sich mit Ihrem Passwort an.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>Zu viele Versuche. Warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>Top 6 in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>Gesamt im Zeitraum</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>Reisen gebucht (Flüge)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>Typ (Sonstiges)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>Geben Sie zur Bestätigung DELETE ein</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>Befehl eingeben oder suchen…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>Geben Sie die sechs Zeichen ein, die auf der Uhr angezeigt werden.</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>Schreibt...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>IN PRÜFUNG</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>Der Download-Link kann auf diesem Gerät nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Nicht autorisiert</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>In Prüfung</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>In Prüfung</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>Eindeutige Kunden</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>Unbekannter Panel-Typ: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>Nicht gespeicherte Änderungen von Ihrem letzten Besuch wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>Bewertung aktualisieren</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Upload fehlgeschlagen</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>Upload fehlgeschlagen: %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Biometrie verwenden</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>Benutzer erfolgreich genehmigt!</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>Benutzer erfolgreich erstellt!</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>Benutzer erfolgreich gelöscht!</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>Benutzername ist erforderlich</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>ANSICHT ALS</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>HINWEISE FÜR BESUCHER</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>Gültig für das angezeigte Datum und die angezeigte Uhrzeit</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validierung</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Veranstaltungsort</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Einstufungen</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>Mindestversion:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Branche</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>Als %s anzeigen</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>Ansicht als %s</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Besuch</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>Besuchsdetails</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Besucher</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Besuche</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>Besuche, Veranstaltungen und Raumbuchungen.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Sprachnachricht</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartend</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>Wartet auf Admin</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>Wartet auf Benutzer</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>Wartet auf Admin</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>Wartet auf Support</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Wartet auf Benutzer</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>Wartet auf Sie</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>Wartet auf Preisangabe</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>Wartet auf Genehmigung.</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>Wartet auf Antragsteller</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>Wartet auf Sie</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>Wartet auf Support</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>Wartet auf Sie</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>Spontanbuchungen sind nur über das Kiosk-Konto möglich.</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>Uhr verbunden</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>Wegweiser und Beschilderung vorhanden</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>Wir konnten nicht finden, wonach Sie gesucht haben.</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>Wir benötigen Ihre Erlaubnis, Ihr Bild zu verwenden.</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>Wir haben %s gespeichert. Sobald ein Manager zustimmt, können Sie sich mit diesem Benutzernamen anmelden – ein zweites Formular gibt es nicht. Ihr Passwort legen Sie bei der ersten Anmeldung fest.</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Wear OS-Vorschau</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>Webanwendung</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>Willkommen zurück.</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Willkommen bei Orvo Desk</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>Willkommen, %s.</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>Was ein Format kostet und welcher Raum ausgelastet ist.</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>Was Kunden erreichen wollen.</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>Was möchten Sie lernen oder erreichen?</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>Was brauchen Sie?</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>Was jedes Team braucht, vom Marketing bepreist. Sie entscheiden, was aufgenommen wird.</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>Was bei Orvo passiert</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>Was passiert hier?</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>Wie lautet mein Benutzername?</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>Was ist der geschäftliche Kontext, und was möchte der Kunde entscheiden?</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>Worum geht es bei dem Meeting?</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>Wie lautet Ihr Firmen-Benutzername?</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>Was gemeldet wird</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>Was der Client Partner angefragt hat</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>Was wurde erledigt? (optional)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>Was gut lief, was besser werden kann…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>Was sollen sie bauen oder zeigen?</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>Was möchten Sie buchen?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>Wo Kunden Defizite haben</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>Woher jeder Artikel kommt</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>Stand der Anfragen</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>Für welche Bereiche gibt %s frei?</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>Welche Themenfelder will der Kunde angehen?</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>Welche Räume</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>Wer die Ausgabe genehmigt</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>Wer wiederkommt. Top 10.</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>Wer macht was</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>Wer bucht?</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>Wer es baut</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>Wer kommt?</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>Wer fragt an, und für welche Organisation.</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>WLAN-Netzwerk</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>WLAN-Passwort</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>Mit einem Partner</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>Sobald alle Bereiche freigegeben haben, ist die Buchung genehmigt und die Tage sind im Kalender blockiert.</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>Meine Freigabe zurückziehen</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>Ohne E-Mail ist das die einzige Erklärung, die die Person erhält.</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word-Dokument</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>Falsches Passwort. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>IHR BESUCH BEI ORVO</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>Ja, mein Konto löschen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>Sie sind eingeladen</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>Sie sind noch keinem Bereich zugeordnet.</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>Sie haben gefragt, Antwort ausstehend</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>Sie können Ihr eigenes Konto nicht löschen</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>Dafür haben Sie keine Berechtigung.</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>Sie haben eine unvollständige Anfrage für %s. Ihre Antworten wurden gespeichert.</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>Sie haben eine unvollständige Anfrage. Ihre Antworten wurden gespeichert.</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>Sie haben ungespeicherte Änderungen in diesem Buchungsformular. Wenn Sie jetzt gehen, gehen Ihre Eingaben verloren.</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>Sie sehen nur, was zu Ihrem Bereich gehört, und können beim Antragsteller alles Fehlende anfragen.</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>Damit melden Sie sich an, sobald ein Manager Ihre Anfrage genehmigt. Mindestens 8 Zeichen, mit Groß- und Kleinbuchstaben, einer Ziffer und einem Sonderzeichen.</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>Sie sind auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>Ihr Konto wurde erfolgreich erstellt. Ein Administrator wird Ihren Zugang in Kürze prüfen und genehmigen.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Ihr Konto wurde gelöscht.</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>Ihr Konto wartet noch auf die Genehmigung. Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>Ihre Antwort...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>Ihre Buchungen werden hier angezeigt</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>Ihr Firmen-Benutzername und Ihr Passwort.</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Ihr Tag auf dem Wear OS-Bildschirm</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>Ihr früheres Ticket „%s“ wurde erstellt: Sie finden es bei Ihren Tickets.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>Ihr Bereich im Genehmigungsablauf. Geben Sie frei oder fordern Sie beim Antragsteller an, was fehlt.</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>Ihre Bewertung wurde gespeichert</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>Ihre Sitzung ist abgelaufen. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>Ihre Freigabe wurde erfasst</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>Ihre Freigabe wurde zurückgezogen</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>Ihr Benutzername</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>Ihr Besuch findet trotzdem statt. Wenden Sie sich bei Ihrer Ankunft an das Orvo-Team – es kümmert sich um Ihren Zugang und darum, was aufgezeichnet werden darf.</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>Ihre Uhr meldet sich jetzt an.</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>z. B. %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>in %s Tagen</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>macOS-Gerät</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>keine Bewertungen</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>von 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>heute gebuchte Räume</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>bis %s</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>Besuche diese Woche</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ zum Navigieren · Enter zum Öffnen · Esc zum Schließen</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ Zum Kalender hinzugefügt</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 Typ: %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 Besuch von %s</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 Branche: %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 Erwartete Teilnehmer: %s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 Standort: Orvo Innovation Hub, São Paulo</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Seite nicht gefunden</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>Internes Projekt</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Linux-Gerät</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>Keine Benachrichtigungsdaten empfangen</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>Die biometrische Anmeldung konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>Die Download-Seite konnte nicht geöffnet werden. Kopieren Sie die Adresse und öffnen Sie sie in Ihrem Browser:</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>Es wurde keine Download-Adresse angegeben.</translation>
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
        <translation>Banken, Finanzdienstleistungen und Versicherungen</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>Handel und Konsumgüter</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>Einzelhandel und verpackte Konsumgüter</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>Life Sciences und Gesundheitswesen</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>Pharma, Medizintechnik, Leistungserbringer und Kostenträger</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>Fertigung</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>Industrie, Automobil, Luft- und Raumfahrt und Prozessindustrie</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>Hightech</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>Software, Halbleiter und Plattformen</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>Kommunikation, Medien und Informationsdienste</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>Energie, Rohstoffe und Versorger</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>Reisen und Gastgewerbe</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>Fluggesellschaften, Hotels, Tourismus und Verkehr</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>Öffentlicher Sektor</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>Verwaltung, Bildung und öffentliche Einrichtungen</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>Unternehmensdienstleistungen</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>Freiberufliche, Beratungs- und B2B-Dienstleistungen</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>Oben nicht aufgeführt — Sie können Ihren eigenen eingeben</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>Ihre Anfrage wurde gesendet, aber die Antwort kam nicht an – die Buchung wurde möglicherweise angelegt. Prüfen Sie Ihre Buchungen, bevor Sie sie erneut senden.</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>Ihre Anfrage wurde gesendet. Sie finden sie unter Ihren Buchungen.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>Antwort auf Änderung</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>Anzahl der Teilnehmenden</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>Branche (optional)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>Dort weitermachen, wo Sie aufgehört haben?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit, Innovation Exchange oder Hackathon</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Ein Vortrag, All-Hands oder eine Feier bei Orvo</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>Der Schlüsselbund des Systems konnte nicht verwendet werden. Bitte entsperren Sie ihn und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>Immersives Erlebnis</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>Live-Produktdemo</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>Video oder Film</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>Datenstory oder Dashboard</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>KI-Agent oder -Assistent</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>Interaktive Installation</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>Praxis-Workshop</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>Visuelle Identität der Veranstaltung</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>Begeisterungsmoment für Kunden</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>Noch %s Zeichen</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>Noch %s Zeichen</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>Storniert am %s</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>Abgelehnt am %s</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>Änderungswunsch der Leitung</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>Die Leitung bittet um einen neuen Termin</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>Ablehnungsgrund</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>ENGAGEMENT · BEARBEITUNG</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>Vergangenes Datum</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>GENEHMIGT</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Ausgebucht</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Vorbei</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>Zu früh</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>An diesem Tag ist kein Zeitraum frei.</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 Ausweis</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>Eine Buchung umfasst höchstens %s Teilnehmende. Entfernen Sie %s, um fortzufahren.</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>Einige Fragen kann diese Version der App nicht anzeigen; sie wurden ausgelassen: %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>Der Fragebogen kam in einer Form, die diese App nicht lesen kann.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>Buchung in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>Ausweis in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>Bestätigte Buchungen für %s erscheinen hier</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>%s Termin</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>%s Termine</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Menü ausklappen</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Menü einklappen</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>Noch nicht bereit für Orvo</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>Der Kunde braucht derzeit kein Orvo-Engagement oder ist noch nicht darauf vorbereitet. Bevor es auf die Strecke geht, sollte der Client Partner helfen, das Problem zu schärfen, eine Unterstützung durch die Geschäftsleitung zu sichern, Erwartungen abzustimmen und genügend Raum für Exploration zu schaffen.</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>Führen Sie ein Gespräch zur Problemdefinition, bevor Sie ein Engagement vorschlagen.</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>Ermitteln Sie die verantwortliche Führungskraft und die Entscheidung, die sie treffen muss.</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>Nutzen Sie eine kurze Inspirationssession, um die Offenheit zu erhöhen und die Forderung nach einem festen Umfang nicht zu früh aufkommen zu lassen.</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>Eine schnelle Runde</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Skimwalk empfohlen</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>Es gibt Potenzial, aber die Chance braucht vor einem vollen Rennen noch mehr Zugkraft oder Klarheit. Ein Skimwalk mit Branchenbeispielen und übergreifenden Fähigkeiten kann helfen, den Kunden zu qualifizieren und festzustellen, ob er bereit für die Startaufstellung ist.</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>Buchen Sie einen Skimwalk mit Branchenbeispielen, die nah an der Herausforderung des Kunden liegen.</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>Nutzen Sie die Tour, um die Unterstützung und die Lust auf Exploration zu testen.</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>Vereinbaren Sie, was gegeben sein müsste, um zu einem vollen Rennen überzugehen.</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>Zeit für das Rennen</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>Der Kunde passt sehr gut zu einem Innovation Exchange. Das ist ein 8-wöchiges Rennen, das die Herausforderung in priorisierte Hypothesen, Prototypen und belegte Wege zu einer Lösung verwandelt.</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>Legen Sie das 8-Wochen-Fenster und die Checkpoints mit der Geschäftsleitung fest.</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>Formulieren Sie die Problemstellung gemeinsam vor dem ersten Tag.</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>Benennen Sie die Entscheidung, die der Kunde am Ende treffen will.</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>Eine Siegersaison aufbauen</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>Strategische Planung</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>Der Kunde ist nicht nur für ein einzelnes Rennen bereit. Er zeigt die höchste Eignung für eine Meisterschaft: starke Unterstützung, Offenheit, Zeit und den Ehrgeiz, eine strategische Charta aufzubauen, aus der mit der Zeit mehrere Orvo-Rennen entstehen können.</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>Strukturieren Sie eine Agenda für die Geschäftsleitung entlang strategischer Themen und Ziele.</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>Erfassen Sie mehrere mögliche Rennen und priorisieren Sie sie nach Wert, Machbarkeit und Dringlichkeit.</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>Überführen Sie die strategische Charta in eine Roadmap aus Experimenten, Entscheidungen und künftigen Engagements.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>Wie sieht der Kunde das Problem?</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>Je offener das Problem ist, desto besser passt es zu explorativer Erkundung, Ideenfindung und Lösungsgestaltung.</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>Der Kunde hat bereits eine Lösung im Kopf und sucht nur eine Bestätigung.</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>Der Kunde hat eine bevorzugte Lösung und ist nur für begrenzte Anpassungen offen.</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>Der Kunde versteht das Problem, prüft aber noch einige alternative Wege.</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>Der Kunde versteht den Chancenraum genau, möchte aber verschiedene Lösungsansätze erkunden.</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>Das Problem ist weitgehend undefiniert, und es ist unklar, welche Methode oder Technologie zur Lösung nötig ist.</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>Unterstützung</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>Gibt es echte Unterstützung durch die Geschäftsleitung?</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>Orvo braucht ein Mandat der Geschäftsleitung, um Hypothesen nach dem Engagement in Entscheidungen umzusetzen.</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>Isolierte Initiative ohne Mandat, danach Entscheidungen herbeizuführen. Keine Beteiligung der obersten Führungsebene.</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>Ein Fachbereich zeigt Interesse, aber es gibt keinen benannten Sponsor aus der Geschäftsleitung.</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>Es gibt einen Sponsor aus der Geschäftsleitung, der sich aber nur gelegentlich beteiligt.</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>Eine Führungskraft begleitet die Initiative aktiv und hilft, wichtige Hindernisse zu beseitigen.</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>Ein Mitglied der obersten Führungsebene ist engagiert, präsent und hat Entscheidungsbefugnis über den Bereich.</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>Ambiguität</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>Wie hoch ist die Toleranz des Kunden für Ungewissheit?</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>Die Eignung steigt, wenn der Kunde versteht, dass das Ergebnis ein überprüfbares Lernen sein kann und kein fester Umfang.</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>Erwartet am Ende des Engagements ein vollständig definiertes Ergebnis mit Umfang, Zeitplan und Preis.</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>Akzeptiert begrenzte Exploration, erwartet aber weiterhin nahezu vollständige Planbarkeit.</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>Offen für Hypothesen, sofern es einen klaren Weg zur Priorisierung und Entscheidung gibt.</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>Schätzt Prototypen und Lernen, auch wenn nicht sofort eine endgültige Antwort vorliegt.</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>Kann das Engagement gut mit Hypothesen und testbereiten Prototypen verlassen.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Zeitrahmen</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>Wie sieht der Zeitplan aus?</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>Die Strecke braucht Raum. Ein großzügigerer Zeitplan verbessert die Chancen, einen vollständigen Zyklus in guter Qualität zu durchlaufen.</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>Sehr dringend. Das Problem hätte schon gelöst sein sollen.</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>Sehr wenig Zeit; der Kunde sucht eine sofortige Antwort.</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>Es gibt etwas Zeit, aber erheblichen kurzfristigen Druck.</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>Angemessener Zeitrahmen für Erkundung, Abstimmung und erste Prototypen.</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>Der Zeitplan erlaubt einen vollständigen Orvo-Zyklus von mindestens 8 Wochen.</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>Offenheit</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>Wie offen ist der Kunde für neue Möglichkeiten?</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>Orvo schafft mehr Wert, wenn der Kunde bereit ist, neue Fragen zu entdecken, und nicht nur bestehende Annahmen bestätigen will.</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>Muss bestehende Annahmen bestätigen oder eine von der Zentrale verlangte Umsetzung absichern.</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>Offen für kleine Abweichungen, sofern sie die ursprüngliche Anfrage nicht wesentlich ändern.</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>Bereit, einige Annahmen zu hinterfragen und Alternativen zu vergleichen.</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>Zeigt Neugier auf neue Probleme, Modelle und Chancen.</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>Offen dafür, völlig neue Probleme und Lösungen jenseits des ursprünglichen Kontexts zu entdecken.</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>Stellen Sie Erkundungsfragen, die das geschäftliche Problem von der gewünschten Lösung trennen.</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>Klären Sie, wer für das Geschäftsergebnis verantwortlich ist, nicht nur, wer die Projektanfrage verantwortet.</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>Positionieren Sie Orvo als Weg, Unsicherheit zu verringern, bevor große Investitionen zugesagt werden.</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>Prüfen Sie, was die Frist bestimmt — ein echtes Ereignis oder eine Gewohnheit der Dringlichkeit.</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>Bringen Sie ein Beispiel aus einer anderen Branche mit, um den Blick zu weiten, bevor Sie ihn eingrenzen.</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>Empfohlener Orvo-Weg</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>Bewertung nach Dimension</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>Coaching für das nächste Gespräch</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>Erneut beantworten</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc: zurück</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc oder zwei Sekunden gedrückt halten: abmelden</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>Von diesem Bildschirm abmelden?</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>Der Bildschirm kehrt zu den Willkommensseiten zurück.</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>Vollständiger Name des Teilnehmers</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI (Banken, Finanzdienstleistungen und Versicherungen)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT (Kommunikation, Medien und Technologie)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU (Energie, Rohstoffe und Versorgung)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>Berufsbezeichnung oder Position</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>Position (optional)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>Rolle (optional)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>z. B. Entscheider, Einflussnehmer</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>Noch kein Ausweiscode</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Alle drucken</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>Tag vorschlagen</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>Veröffentlichen und Räume buchen</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>Einladung teilen</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>Ablauf ersetzen?</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>Die aktuellen Blöcke werden entfernt und die von ihnen gebuchten Räume freigegeben.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>Ein schnell wachsendes Unternehmen, das sein Kerngeschäft modernisiert.</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>Ein marktführendes Unternehmen mit einer starken Innovationsagenda.</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>Eine traditionsreiche Institution am Beginn einer umfassenden digitalen Transformation.</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>Die Führung auf eine gemeinsame Innovations-Roadmap ausrichten.</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>All Hands, Abschlussfeier, Tech Talk…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>Führungskräfte aus dem Business</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>C-Level</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Name der Veranstaltung</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>KI- und Cloud-Lösungen für die nächste Wachstumswelle erkunden.</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>Innovationsteam</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>Verlängerungsgespräch, der CIO nimmt teil.</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>Funktionierende Demos auf Basis eigener Daten und Prozesse sehen.</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>Technisches Team</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>Technologie-Führungskräfte</translation>
    </message>
    <message>
        <source>you</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>Physische KI</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>Robotik und KI, die in der physischen Welt handeln.</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>Computer Vision</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>Bilder und Videos auswerten: Prüfung, Zählung, Sicherheit.</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>KI für Daten und Service</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>Assistenten, Agenten und Entscheidungen auf den Daten des Kunden.</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>IoT und vernetzter Betrieb</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>Sensoren, Telemetrie und Reaktion auf Meldungen aus dem Feld.</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>Digitaler Zwilling</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>Ein lebendes Modell einer Anlage, eines Produkts oder Prozesses zum Simulieren.</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — AR, VR und MR</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>Schulung, geführte Wartung und immersive Rundgänge.</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>Cybersicherheit</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>Bedrohungserkennung, Zero Trust, Security Operations.</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>Post-Quanten-Kryptografie (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>Quantensichere Migration von Schlüsseln, Zertifikaten und Daten.</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP &amp; Unternehmenskern</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>S/4HANA-Journeys, Clean Core und Unternehmensprozesse.</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>Cloud &amp; Plattformen</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>Migration, Landing Zones und Platform Engineering.</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>Daten &amp; Analytics</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>Datenplattformen, Governance und Entscheidungs-Dashboards.</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>Bestandskunde</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>Staatliche Einrichtung</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>Interessent</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>BARRIEREFREIHEIT</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Bewegung reduzieren</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>Animationen und Übergänge enden sofort</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>Wischen, um alle %s Ausweise zu sehen</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>Alle Ausweise öffnen</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>Nicht gesendet: Dieses Ticket ist geschlossen</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>Hochladen abgebrochen: Das Ticket wurde nicht gesendet</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>Ihre Anmeldung wird nicht gespeichert: Der Schlüsselbund des Systems hat sie nicht behalten. Melden Sie sich beim nächsten Mal erneut an.</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>Die Verbindung brach ab, bevor der Server antwortete. Ihre Änderung wurde möglicherweise nicht gespeichert: Prüfen Sie das, bevor Sie es erneut versuchen.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Foto ändern</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>Konnte nicht erneut angehängt werden: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>Kein zulässiger Dateityp: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>Höchstens %s Zeichen</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>Ihr Ticket wurde möglicherweise erstellt, aber die Antwort ging verloren. Prüfen Sie Ihre Tickets, bevor Sie es erneut senden.</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>Das Ticket wurde nicht erstellt. Sie können es erneut senden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>Die Unterhaltung konnte nicht aktualisiert werden: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>Die Liste konnte nicht aktualisiert werden: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>Das Konto existiert</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>Die Antwort auf das Anlegen von %s ging verloren, aber das Konto wurde angelegt. Sein Einmalpasswort kann nicht angezeigt werden: Setzen Sie sein Passwort zurück, um eines zum Weitergeben festzulegen.</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>Das Konto %s wurde nicht angelegt. Sie können es erneut anlegen.</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>Mikrofon wird vorbereitet…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>Die Sprachnachricht wurde nicht richtig aufgenommen und nicht gesendet. Bitte nehmen Sie sie erneut auf.</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>Das Fenster wurde auf seiner ersten Seite geöffnet: --open braucht eine Adresse, z. B. --open /kiosk</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>Das Fenster wurde auf seiner ersten Seite geöffnet: --open nimmt eine Adresse mit höchstens %s Zeichen; die angegebene hat %s</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>Das Fenster wurde auf seiner ersten Seite geöffnet: --open nimmt eine Adresse dieses Programms, die mit „/“ beginnt, z. B. /kiosk</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>Buchung nicht bestätigt</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>Der Server hat nicht geantwortet, die Buchung wurde also vielleicht angelegt. Sehen Sie sich die Zeiten des Raums an, bevor Sie erneut buchen.</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>Der Server hat nicht geantwortet, und der Raum ist nicht gebucht. Sie können ihn erneut buchen.</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>Nicht gebucht</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>Nicht bestätigt: Raum prüfen</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>Das Konto %s existiert, aber diese Rollen sind nicht gesetzt: %s. Setzen Sie sie über „Rollen verwalten“.</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>Das Konto %s existiert, aber diese Rollen sind vielleicht nicht gesetzt: %s. Prüfen Sie sie über „Rollen verwalten“.</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>Das Konto %s existiert: Ihr vorheriger Versuch hat es angelegt. Suchen Sie es in der Liste, um sein Passwort zurückzusetzen.</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>Öffnen Sie die Buchung und sehen Sie sich ihre Angaben an, bevor Sie sie erneut bearbeiten.</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>Sehen Sie sich Ihre Bewertung des Bereichs an, bevor Sie ihn erneut bewerten.</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>Speichern Sie sie erneut, um fortzufahren: Schlimmstenfalls wird die Einschätzung zweimal gespeichert.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>Die Antwort des Servers ist nicht angekommen, daher gibt es noch keinen Link zum Teilen. Teilen Sie erneut: Eine weitere Anfrage schadet nicht.</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>Versuchen Sie die Änderung erneut: Wird Ihr aktuelles Passwort abgelehnt, wurde das neue gespeichert.</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>Legen Sie es erneut fest: Dasselbe neue Passwort schadet nicht.</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>Versuchen Sie später, sich erneut anzumelden: Ist Ihr Konto nicht mehr da, wurde es gelöscht.</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>Versuchen Sie, sich mit diesem Benutzernamen und Passwort anzumelden: Wurde die Anfrage gesendet, erfahren Sie, dass sie auf Freigabe wartet.</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>Prüfen Sie den Status, bevor Sie erneut anfragen.</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>Sehen Sie sich Ihre Rolle im Profil an, bevor Sie erneut wechseln.</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>Die Antwort des Servers für %s ist nicht angekommen, daher ist die Datei noch nicht angehängt. Senden Sie sie erneut: Das Ticket zeigt jede Datei nur einmal.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>Die Daten des Dashboards konnten nicht geladen werden. Bitte prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>Nicht gesendet. Erneut senden</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>Sprachnachricht abspielen, %s von %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>Sprachnachricht pausieren, %s von %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>Sprachnachricht wird vorbereitet, %s von %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>%s herunterladen</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>Bild %s öffnen</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>Video %s öffnen</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>Audio %s öffnen</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>Datei %s öffnen</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Eine Sprachnachricht wird noch gesendet. Wenn Sie sich jetzt abmelden, wird sie nicht gesendet.</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Eine Datei wird noch gesendet. Wenn Sie sich jetzt abmelden, wird sie nicht gesendet.</translation>
    </message>
</context>
</TS>