<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>%s o</translation>
    </message>
    <message>
        <source>%s GB</source>
        <translation>%s Go</translation>
    </message>
    <message>
        <source>%s KB</source>
        <translation>%s Ko</translation>
    </message>
    <message>
        <source>%s MB</source>
        <translation>%s Mo</translation>
    </message>
    <message>
        <source>%s attendees</source>
        <translation>%s participants</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>%s badges</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>%s caractère(s) au-delà de la limite</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>%s créée(s), %s impossible(s) : la salle était déjà prise.</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s j</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>%s l&apos;unité</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>%s au programme</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>%s poste(s) toujours sans chiffrage.</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s min</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>%s nécessitent un partenaire externe</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>%s sans aucune réponse</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>%s nouveaux</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>%s nouvelles notifications</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s sur %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s sur %s éléments</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>%s sur %s validés</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>%s sur %s validés · en attente de %s</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s sur 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>%s en suspens</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s personnes</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>%s promoteurs · %s passifs · %s détracteurs</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s évaluation</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>%s évaluations</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>%s reprogrammée(s)</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>%s résolu(s)</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>%s réservation(s) de salle créée(s).</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>%s salles</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>%s de montage</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>%s créneaux disponibles aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>%s visites</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>%s en attente</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>%s en attente de chiffrage</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>%s sans salle</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>%s% d&apos;occupation</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>%s%% des %s sont venus</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s, nous avons besoin de votre autorisation pour utiliser votre image.</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s j</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>il y a %s j</translation>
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
        <translation>il y a %s h</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>%s h libres</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s min</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>il y a %s min</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>+%s autres</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>1 nouvelle notification</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. Quels sont les principaux domaines technologiques que vous souhaitez explorer ?</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. Quels sont vos principaux enjeux métier ou axes prioritaires ?</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. Qui participera et quels sont les rôles de chacun ?</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. Quels problèmes précis cherchez-vous à résoudre ?</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. Qu&apos;espérez-vous retirer de cette session ?</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>Un bloc doit durer au moins 15 minutes.</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>Une réservation n&apos;est approuvée qu&apos;une fois que chaque pôle ci-dessous l&apos;a validée.</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>Un responsable client réserve une date et indique ce qu&apos;il attend de chaque pôle.</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>Une démo conversationnelle ou agentique dans le domaine du client.</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>Quelques questions pour adapter l&apos;expérience.</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>Un manager doit approuver votre accès. Vous recevrez une notification dès que ce sera fait — vous pouvez fermer l&apos;application.</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>Un manager examine chaque demande. Vous pourrez vous connecter dès son approbation, avec le mot de passe que vous avez choisi.</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>Un manager examine la demande. Une fois approuvée, connectez-vous avec cet identifiant et définissez votre mot de passe à la première connexion.</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>Une matinée,
ou toute
une semaine.</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>Un mot de passe à usage unique est généré et affiché après la création — transmettez-le, il ne pourra pas être récupéré plus tard.</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>Un prototype fonctionnel conçu pour le problème de ce client.</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>LAISSEZ-PASSER</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>Agent ou assistant IA</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>ACCÈS AUTORISÉ</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>Badges d&apos;accès</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>Informations d&apos;accès</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>Accès immédiat depuis n&apos;importe quel navigateur</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>Demande d&apos;accès refusée</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>Compte / verticale qui finance cet événement</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>Compte créé !</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>Responsable du compte</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>Ajouter un participant</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>Ajouter d&apos;autres (%s/6)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Ajouter un jour</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>Ajoutez une minuscule</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Ajoutez un chiffre</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>Ajoutez un symbole (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>Ajoutez une majuscule</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>Ajouter un autre participant</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>Ajouter un autre jour</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Ajouter un bloc</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>Ajoutez des informations sur les participants à cette visite (facultatif)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>Ajouter un prix</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>Ajoutez les personnes qui viennent à cette visite : leurs badges seront générés ici, prêts à imprimer.</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>Ajouter à votre calendrier</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>Remarques complémentaires</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>Après-midi</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>Programme et salles</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>Espace Agile</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>Espaces Agile, Briefing, Conférence et Thinking — réservables séparément, avec le même circuit d&apos;approbation qu&apos;une rencontre complète.</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>Espace Agile, Briefing, Conférence ou Thinking</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>Validé avec le client</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>Les %s validations ont toutes été reçues.</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>Toutes les actions</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>Toutes les ressources</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>Tous les pôles ont validé</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>Depuis le début · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>Vous avez déjà un accès ? Connectez-vous</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>Un administrateur peut vous ajouter à Tech &amp; Design, Marketing ou Business.</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>Un sponsor de direction est impliqué</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>Un produit existant montré en direct, adapté au public.</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>Répondez aux questions pour nous aider à préparer votre venue</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>Toute personne rattachée au pôle peut signer. Trois signatures sont nécessaires — une par pôle.</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>Quelque chose à savoir sur la salle, les invités ou l&apos;accueil ?</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>Ce que l&apos;équipe doit savoir…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple, Outlook (bureau) ou autre</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>Pôles de validation</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>Approuver %s (%s)</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>Approuver la réservation</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>Approuver l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>Validez le code affiché sur votre montre Wear OS</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>Approuver cette réservation ?</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Approuvée</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>Approuvée uniquement après la validation de chaque pôle.</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>Approuvé, mais le pôle n&apos;a pas été défini : %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>Conversations archivées</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment annuler cette réservation ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer %s ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>Pôles mis à jour avec succès !</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>Environ 40 personnes, déjeuner compris.</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>Heures d'arrivée, chauffeurs, besoins particuliers</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>Demander une nouvelle date</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>Demander un nouvel horaire</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>Demandez un nouveau lien à la personne qui vous a invité.</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>Demander une correction</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>Évalué le %s</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>Évalué, puis réservé, puis approuvé.</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>Évaluations devenues une réservation</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>Attribuer des rôles</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>Au moins %s caractères</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>Au moins 2 caractères</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Au moins 8 caractères</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>Sélectionnez au moins un rôle.</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>Joindre un fichier</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>Joindre l&apos;approbation du responsable</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>Pièces jointes (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>Pièces jointes (facultatif)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>Participants (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>Participants (facultatif)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>Le nombre de participants dépasse la capacité de la salle (%s)</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>Mise à jour obligatoire</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>Mettez à jour maintenant pour continuer à utiliser l&apos;application.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>Mettez à jour pour continuer à utiliser l&apos;application.</translation>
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
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>Disponible maintenant</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>Horaires disponibles</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>Avatar mis à jour avec succès !</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>Nombre moyen de participants</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Coût moyen</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>Score d&apos;adéquation moyen</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>Moyenne par dimension, de 1 à 5.</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>Score moyen, approuvées</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>Score moyen, non approuvées</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>Délai moyen de validation (jours)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>Retour aux options de réservation</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Retour à la connexion</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Badge</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>Sacs préparés</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>Groupe ou musique</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>Bannières produites</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Informations de base</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>Avant votre badge</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>Échec de la connexion biométrique : %s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Réserver</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>Réserver %s</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>Réserver une salle</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Réserver maintenant</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>Réservé par</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>Détails de la réservation</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>L&apos;identifiant de réservation est obligatoire</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>Infos de réservation</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>Réservation approuvée avec succès !</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>Réservation annulée</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>Réservation créée avec succès !</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>Panneau du formulaire de réservation</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>Réservation introuvable</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>Notifications de réservation</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>Les demandes de réservation apparaîtront ici</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>Réservation reprogrammée avec succès ! Statut passé à « En cours d&apos;examen ».</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>Réservation partagée avec succès</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>Réservation mise à jour avec succès !</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>Réservation mise à jour avec succès ! Statut passé à « En cours d&apos;examen ».</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>Réservation : %s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Réservations</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>Brève description de l&apos;organisation</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>Bref résumé de votre problème</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>Salle Briefing</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>Amenez vos
clients
chez Orvo.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>Budget approuvé</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>Cycle budgétaire</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>Liste budgétaire</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>Composez la journée ici. La publication réserve les salles.</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>Heures de pointe</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>Par secteur</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>Des dirigeants ou la presse seront présents</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>BIENTÔT DISPONIBLE</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>Annuler la réservation</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>Annuler cette réservation. Possible aussi pour les réservations approuvées qui doivent être annulées.</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>Motif d&apos;annulation</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>Motif d&apos;annulation (facultatif)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>Impossible de réserver une date passée</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>Impossible de réserver un horaire passé</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacité</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>Capacité : %s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>Traiteur</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>Chaises à louer</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>Demande de
modification</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>Modifier le prix</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>Demandes de modification émises</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Changer le statut</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Vérifier à nouveau</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>Points de checklist effectués</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>Choisir une nouvelle date</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>Choisissez un mot de passe</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>Choisir une salle</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>Choisissez entre une visite et un Innovation Exchange</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>Choisissez le type de rencontre.</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>Choisissez le type d&apos;expérience de visite</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>Réservation possible. Orvo Visit, Innovation Exchange et Hackathon sont tous ouverts — le parcours ci-dessus est une recommandation, pas une limite.</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>Cliquez sur une date disponible pour reprogrammer</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>Visites clients, rencontres et événements — une seule porte d&apos;entrée.</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>Clients évalués</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>Fermer le panneau</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Cocktail</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Pause-café</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Bientôt disponible</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>Palette de commandes</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>Fichier compressé</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>Salle Conférence</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmez le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirmez le mot de passe</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>Confirmer le prix</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Confirmée</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>Confirmé par %s</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>Connecter une montre</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>Contenu chargé et testé sur place</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>E-mail professionnel</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>Identifiant professionnel</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>Coût et espace</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>Réservation impossible</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>Impossible d&apos;exporter les badges : %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>Impossible de charger le tableau de bord.</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>Impossible de charger les chiffres de ces filtres : ceux affichés correspondent aux filtres précédents.</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>Impossible de charger cette section.</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>Impossible d&apos;ouvrir le fichier de calendrier.</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>Impossible d&apos;ouvrir le calendrier.</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>Impossible d&apos;imprimer les badges : %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>Impossible de joindre le serveur.</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>Empreinte digitale non reconnue. Réessayez.</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>Enregistrement impossible. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée. Vérifiez la date et l&apos;heure de votre appareil ou essayez un autre réseau.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>Impossible de joindre le serveur. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>Créer une réservation</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>Créer une invitation</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>Créer un utilisateur</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>Créer un ticket d&apos;assistance</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créée</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>Créé par %s</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>Création du ticket...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>Client évalué</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>Moment d'enchantement client</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>Jours occupés</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>Jours avant décision</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>Jours avant proposition</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>Jours avant chiffrage</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>Statut de l&apos;affaire</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>Valeur de l'affaire en jeu (BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>Déclarez vos besoins</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>Déclarez les besoins de votre équipe, avec votre estimation de coût. Le Marketing confirme les prix et présente la proposition.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>Un récit conçu, pas un modèle générique.</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>Description détaillée de votre problème</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>L&apos;évaluation s&apos;est-elle confirmée ?</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>Restrictions alimentaires recueillies</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>Abandonner la réservation ?</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>Clients distincts, selon leur dernière visite.</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>Ne forcez pas un meilleur score lors de la prochaine réunion. Servez-vous des lacunes comme pistes de discussion.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>Télécharger l&apos;APK directement</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>Télécharger le fichier</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>Télécharger le PDF</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>Tout télécharger (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>Échec du téléchargement : %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>Téléchargez pour votre plateforme</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>Télécharger le programme d&apos;installation (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>Télécharger le tar.gz</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>Téléchargé : %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>Téléchargement de %s</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>Téléchargement du document...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>Télécharge un fichier .ics.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>RENCONTRE · DATE</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>Chaque pôle examine sa propre partie</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>Chaque pôle examine sa propre partie. Relancez ceux qui n&apos;ont pas encore répondu.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>Modification nécessaire</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>Modification demandée</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>Modifier la réservation de salle</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Modifier le bloc</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>Modifier les informations</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>Modification demandée</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>Modification demandée avec succès</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>Effort mesuré par le système, qualité par les évaluations après l'événement.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>E-mail (facultatif)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>L&apos;e-mail est obligatoire</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>E-mail*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Émoji</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Matricule</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>Le matricule est obligatoire</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>L&apos;heure de fin doit être postérieure à l&apos;heure de début</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Rencontre</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>Détails de la rencontre</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>Type de rencontre</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>Engagement validé</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>Rencontres</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>Engagements, événements et réservations de salles sur un même axe.</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>Saisissez une quantité d'au moins 1.</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Saisissez un e-mail valide</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>Saisissez un prix valide.</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>Saisissez le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>Saisissez le nom de l&apos;organisation/entreprise</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>Saisissez votre matricule</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>Saisissez vos nom et prénom</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Saisissez votre mot de passe</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>Solution d&apos;entreprise</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>Système de planification professionnel pour les bureaux modernes.
Gérez visites, réservations de salles et capacité avec des notifications
en temps réel sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>Erreur de lecture audio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>Erreur de chargement de la réservation</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>Erreur de chargement des réservations</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>Erreur lors de l&apos;approbation de la réservation : %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>Erreur lors de l&apos;annulation de la réservation : %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>Erreur lors de la copie du lien : %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>Erreur lors de la création de la réservation : %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>Erreur lors de la création du ticket : %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>Erreur de chargement du programme</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>Erreur de chargement des disponibilités : %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>Erreur de chargement du brouillon : %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>Erreur de chargement des notifications</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>Erreur de chargement des salles</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>Erreur lors de l&apos;ouverture du lien de téléchargement : %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>Erreur lors de la sélection du fichier : %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>Erreur lors de la demande de modification : %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>Erreur lors de la demande de reprogrammation : %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>Erreur lors de la reprogrammation de la réservation : %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>Erreur lors de l&apos;envoi du GIF : %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>Erreur lors de l&apos;envoi du message : %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>Erreur lors du partage : %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>Erreur lors de la mise à jour de la réservation : %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>Erreur lors de la mise à jour du statut : %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>Erreur lors de l&apos;envoi des fichiers : %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Erreur : %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>Coût estimé (BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>Coût unitaire estimé (facultatif)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>Informations sur l&apos;événement et l&apos;affaire</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Type d&apos;événement</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>Événement ajouté à votre calendrier avec succès !</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Événement chez Orvo</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>Jour de l&apos;événement</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>Jours de l&apos;événement</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>Le nom de l&apos;événement est obligatoire</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>Identité visuelle de l'événement</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>Événements et réservations de salles côte à côte.</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>Chaque bloc doit avoir un nom.</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>Chaque équipe déclare ses besoins ; vous confirmez les prix et présentez la proposition.</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>Tous les membres d&apos;un pôle doivent valider avant sa clôture.</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Tout chez Orvo</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>Tout ce qui est dans votre file a été validé.</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Feuille de calcul Excel</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>Résultats attendus définis</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>Expériences demandées.</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>Expériences à construire : prototypes, immersif, vidéo, démos.</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>Expériences à livrer</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expirée</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expire le</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>Expire dans 7 jours</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>Expliquez ce qui doit être modifié...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>Expliquez pourquoi une reprogrammation est nécessaire...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>Expliquez pourquoi cette réservation est annulée...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>Partenaire externe</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>Écrans ou projecteurs supplémentaires</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>Impossible de réserver la salle : %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>Échec du téléchargement de l&apos;audio</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>Impossible de charger le PDF : %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Impossible de charger l&apos;image</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>Impossible de charger le questionnaire</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>Impossible d&apos;ouvrir le document : %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>Impossible de partager la réservation</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>Impossible de lancer le téléchargement</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>Échec de l&apos;envoi de %s</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>Échec de l’envoi de %s : %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>Solution de repli prête en cas de panne</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Demande de fonctionnalité</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>Riche en fonctionnalités</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>Après l&apos;événement, les retours sont adressés à chaque pôle séparément — chaque équipe reçoit ceux qui concernent sa partie de la journée.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>Fichier trop volumineux. Taille maximale : %s Mo</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>Type de fichier : %s
Taille : %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>Remplir pour tester</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>Remplir avec des données fictives</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>Finalisation du message vocal précédent…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>Finalisation du message vocal…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>Première réponse</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>Cinq questions avant de choisir une date. Le but n&apos;est pas d&apos;accepter ou de refuser le client — mais de choisir le bon rythme d&apos;entrée.</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>Quatre salles,
réservables
à l&apos;heure.</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>Libre toute la journée</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>Libre maintenant</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>Du premier besoin à la proposition.</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>Nom complet (facultatif)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>Nom complet*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>Financement</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>Mobilier et équipement</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>Goodies en stock</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>Envoyé à la personne sous forme de message.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>J&apos;ai compris</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>Vert : libre. Orange : occupé jusqu&apos;à l&apos;heure indiquée.</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>Session guidée où le client construit quelque chose.</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>Hackathon</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>Hackathon (journée complète)</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>Matériel vérifié (audio, vidéo, AR)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>Hôtel réservé</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>Heures réservées par rapport aux heures d&apos;ouverture.</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>Comment une demande devient un événement</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>Comment chaque équipe s&apos;en est-elle sortie ?</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>Combien de kits</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>Combien de repas</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>Combien de personnes</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>Combien ?</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>À quel point les clients évalués sont prêts.</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>Où se situent les clients évalués.</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>Comment l'espace est utilisé</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>Degré d&apos;urgence</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>Comment votre nom doit apparaître</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>J&apos;accepte, afficher mon badge</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>Je préfère ne pas</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>L&apos;image doit faire moins de 10 Mo</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>Salle immersive : projection, son et interaction.</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Amélioration</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>En cours d&apos;examen car</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>Dans la proposition</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Occupée</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>Les informations ont été modifiées</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>Proposition initiale à chaque équipe</translation>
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
        <translation>Contrôle d'intégrité effectué</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>Notes internes</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>E-mail invalide</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>Heure non valide.</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>Invitation créée avec succès !</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>Lien d&apos;invitation copié dans le presse-papiers !</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitations</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>Elle n&apos;est jamais vendue et vous pouvez nous demander de la supprimer à tout moment.</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>C&apos;est la première partie de votre e-mail professionnel — tout ce qui précède le @.</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>Postes encore sans prix</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>Membre depuis le %s</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>Indiquez simplement ce que vous savez déjà. Chaque équipe en tirera ensuite avec vous un plan détaillé — pas besoin de chiffres ni de fournisseurs ici.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l&apos;instant</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continuer la modification</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>Gardez votre badge visible en permanence</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>Borne</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>Aménagement défini</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Écarté</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>Lettres, chiffres, points, tiret et tiret bas uniquement</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Lien copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>Démo produit en direct</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>Charger plus</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Charger plus</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>Chargement des créneaux disponibles...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>Transport local organisé</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Logistique</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>Détails logistiques</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>Consultez le programme avant de réessayer.</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>Consultez la validation du pôle avant de réessayer.</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>Quelqu’un d’autre a enregistré cette liste entre-temps. Elle montre maintenant ses modifications avec les vôtres : vérifiez-la et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>Consultez le statut de la réservation avant de réessayer.</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>Consultez le budget avant de réessayer.</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>Cela avait bien été enregistré : le budget l’affiche, et rien n’a été renvoyé.</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>Consultez la liste des invitations avant d&apos;en envoyer une autre.</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>Consultez les réservations de la salle pour ce jour avant de réserver à nouveau.</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>Consultez le statut du ticket avant de le modifier à nouveau.</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>Consultez les informations de l&apos;utilisateur avant de réessayer.</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>Regardez la montre : elle se connecte dès que le code est accepté.</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>Consultez votre profil avant de réessayer.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Déjeuner</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>Gérer les rôles</translation>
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
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>Le Marketing confirme le prix final.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>Max. : %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>6 fichiers maximum</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>Peut nécessiter un partenaire externe ou du matériel</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>Message (facultatif)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>8 caractères min.</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>Informations de réservation obligatoires manquantes</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Matin</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>Les plus fréquents</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>Les plus demandées</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>Hackathon collaboratif sur plusieurs jours</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>Session d&apos;innovation sur plusieurs jours avec 5 semaines de préparation</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>Doit être au moins égal à 1</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>Doit contenir une majuscule, une minuscule, un chiffre et un caractère spécial</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>Mon pôle</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>Mes réservations</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>Mon pôle</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>Ma montre</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>MODIFICATION REQUISE</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>REPROGRAMMATION REQUISE</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>NON APPROUVÉE</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>EN COURS</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>NPS et effort par équipe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Le nom ne peut pas être vide</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>Le nom est obligatoire</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>Le nom doit comporter au moins 2 caractères</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>Nom ou équipe</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>Nom, visuel clé et déclinaisons pour l'événement.</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>À
reprogrammer</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>Nécessite un partenaire externe</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>Nécessite un préavis de %s jours ouvrés. Première date disponible : %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>Nécessite un partenaire externe</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>Modification requise</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>Besoin de nourriture ou de boissons</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>Besoin de supports imprimés ou de goodies</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>Reprogrammation requise</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>Besoin d'espace au-delà des salles habituelles</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>Nouvelle réservation</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Nouvelle invitation</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>Nouvelle notification</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>Nouvelles demandes</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>Nouveau ticket</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>Nouveau ticket</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Nouvel utilisateur</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Nouveau code</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>Le nouveau mot de passe doit comporter au moins 8 caractères</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>Nouvelle demande</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>Badge suivant</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>Prochaines étapes planifiées</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>La prochaine fois, connectez-vous d&apos;une simple touche au lieu de saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Semaine suivante</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>Pseudo (identifiant)</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>Le pseudo est obligatoire</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>Le pseudo doit comporter au moins 2 caractères</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>Aucune réservation pour l&apos;instant</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>Aucun compte QARN défini — personne à qui envoyer la proposition.</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>Pas encore de compte ? Demandez un accès</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>Aucun journal d&apos;activité trouvé</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>Aucun programme publié sur cette période.</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>Pas encore de programme.</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>Pas encore de données d&apos;évaluation sur cette période.</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>Aucun participant ajouté. Cliquez sur « Ajouter un participant » pour saisir les informations des visiteurs.</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>Aucun participant enregistré pour l&apos;instant</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>Aucun créneau disponible à cette date</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>Aucune donnée biométrique enregistrée sur cet appareil.</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>Pas de réservation le week-end</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>Aucun budget sur cette période.</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>Aucune connexion au serveur. Votre session et votre travail sont conservés.</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>Aucune conversation pour l&apos;instant</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>Pas encore de données pour cette période.</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Pas encore de décision.</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Aucun événement</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>Aucun événement ce mois-ci</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Pas encore d&apos;historique</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>Pas de connexion Internet. Vérifiez votre Wi-Fi ou vos données mobiles.</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>Aucune invitation trouvée</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>Aucun micro</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>Plus de créneau libre aujourd’hui</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>Plus aucune notification</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Aucune notification</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>Pas encore d&apos;évaluation après événement.</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>Aucune réponse au questionnaire disponible</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>Pas encore de réponse.</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>Aucune salle</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>Aucun ticket sur cette période.</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>Aucun ticket pour l&apos;instant</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>Aucun créneau disponible à cette date</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Aucun utilisateur trouvé</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>Personne n&apos;est encore rattaché à ce pôle — demandez à un administrateur de l&apos;attribuer.</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>Non approuvée</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>Non requis</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>Non approuvée</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Pas encore envoyée</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Non précisé</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>Rien n&apos;a encore été déclaré.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Rien pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>Rien sur cette période.</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>Aucun résultat.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>Rien de prévu aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>Rien aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>Rien n&apos;attend votre action.</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>Notification supprimée</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>Nouvelle version :</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>Nouvelle version disponible !</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>Nouveautés :</translation>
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
        <translation>Objectif / intérêt</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>Objectif / intérêt pour Orvo (facultatif)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>Dont approuvées</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>Une fois ajouté, votre calendrier affiche ce créneau comme occupé.</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>Un badge d&apos;accès est généré par personne.</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>Une seule application, tous vos appareils. Synchronisation transparente sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>Une minuscule</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>Un chiffre</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>Une personne par pôle valide</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>Un caractère spécial</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>Une majuscule</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>Mot de passe à usage unique</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>Seuls les jours encore disponibles peuvent être choisis.</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>Uniquement des lettres, chiffres, points et tirets bas</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>Uniquement la partie avant le @ de votre e-mail professionnel.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Ouvrir Orvo Desk</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>Ouvrez Orvo Desk sur votre téléphone et saisissez ce code</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>Ouvrez un ticket : l&apos;équipe d&apos;assistance vous répondra ici.</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>Ouvrir le badge</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>Ouvrir la notification</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>Ouvrez l&apos;application sur votre montre et saisissez le code affiché.</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>S&apos;ouvre prêt à être enregistré.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>Facultatif. Tech &amp; Design répond avec la proposition complète de ce qui sera réalisé et présenté.</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>Ou tirez vers le bas pour actualiser</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>Description de l&apos;organisation (facultatif)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>Informations sur l&apos;organisation</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>Nom de l&apos;organisation</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>Type d&apos;organisation</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>Le nom de l&apos;organisation est obligatoire</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Laissez-passer Orvo
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | Système professionnel de planification des visites</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Évaluation d&apos;adéquation Orvo</translation>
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
        <translation>Une Orvo Visit occupe une matinée ou un après-midi, avec la préparation et le démontage réservés autour. Innovation Exchange et Hackathon durent plusieurs jours.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>Autres horaires</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>En dehors de %s-%s. C&apos;est possible, l&apos;équipe doit simplement en être informée.</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>En dehors des heures d&apos;ouverture (08:00–19:00).</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>EN ATTENTE D&apos;EXAMEN</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>Parking réservé</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>Partenaire, si vous le connaissez</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>Transmettez ce mot de passe à %s. Il n&apos;est affiché que maintenant et ne pourra pas être récupéré plus tard.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Mot de passe modifié avec succès !</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>Le mot de passe ne remplit pas toutes les conditions</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>Le mot de passe est obligatoire</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>Le mot de passe doit comporter au moins 8 caractères, dont une majuscule, une minuscule, un chiffre et un caractère spécial</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>Le mot de passe doit contenir au moins une majuscule, une minuscule, un chiffre et un caractère spécial</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>Mot de passe réinitialisé avec succès !</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>Mot de passe défini avec succès</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>Vous pouvez coller l&apos;e-mail complet — la partie après le @ est supprimée automatiquement.</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>En attente d&apos;approbation</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>En attente d&apos;approbation (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>Des personnes viennent d'ailleurs</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>Personnes de Tech &amp; Design impliquées</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>Personnes en déplacement</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>Par format, postes écartés exclus.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>Photographe ou vidéaste réservé</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>Des photos sont prises pendant la visite, dans les salles et lors des expériences.</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>Dispositif physique que l'on touche, déplace ou avec lequel on joue.</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>Choisissez une date, décrivez le client, attendez l&apos;approbation. Imprimez ensuite un badge par participant — QR code et repère de perforation pour le cordon inclus.</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>Choisir un jour</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>Choisir une nouvelle date</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>Choisir un nouvel horaire</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>Choisissez une salle pour voir ses créneaux libres aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>Choisir un horaire</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>Choisissez un jour disponible pour continuer</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>Choisissez au moins un jour.</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>Faites un choix pour continuer</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>Faites un choix pour continuer. Les réservations nécessitent un préavis d&apos;au moins %s jours ouvrés.</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>Choisissez le jour et la demi-journée.</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>Choisissez les horaires.</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Relancer sur Teams</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>Plateforme (facultatif)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>Veuillez répondre à toutes les questions</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>Veuillez répondre à toutes les questions obligatoires</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>Veuillez répondre à ces questions pour nous aider à vous préparer une expérience sur mesure.</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>Veuillez répondre : %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>Merci d&apos;arriver 15 minutes en avance</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>Veuillez confirmer votre mot de passe</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>Veuillez saisir une description</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>Veuillez saisir un nouveau mot de passe</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>Veuillez saisir un titre</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>Veuillez saisir votre mot de passe actuel</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>Veuillez remplir tous les champs obligatoires</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>Veuillez reprogrammer cette réservation à une autre date ou heure.</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>Veuillez vérifier cette réservation et y apporter les modifications nécessaires.</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>Veuillez sélectionner un secteur</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>Veuillez sélectionner un type de rencontre</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>Veuillez sélectionner une option pour : %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>Veuillez sélectionner au moins une option pour : %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>Veuillez sélectionner au moins un public cible</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>Veuillez sélectionner le type d&apos;organisation</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>Veuillez définir un nouveau mot de passe pour continuer</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>Veuillez préciser le type d&apos;organisation</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>Veuillez préciser le type</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>Fonction (affichée sur le badge)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>Préparation IE (lendemain)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>Préparation IE (l&apos;après-midi même)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>Présentez ce badge à l&apos;accueil</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>Présentateur attribué à chaque élément</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>Aperçu non disponible</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>Date précédente</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>Horaire précédent</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>Badge précédent</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semaine précédente</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>Chiffrer ce poste</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>Tout imprimer (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>Imprimer le badge</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>Imprimer le badge du demandeur</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>Imprimer maintenant</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>Supports imprimés prêts</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>Objet imprimé, découpé ou imprimé en 3D à tenir en main.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>Énoncé du problème</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>Énoncé du problème rédigé</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>Énoncé du problème, validation de l'engagement et résultats.</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>Pièce produite : étude de cas, teaser ou aftermovie.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Paramètres du profil</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>Profil mis à jour avec succès !</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>Proposition</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>Renseignez les informations sur l&apos;organisation et le demandeur</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>Objet (facultatif)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>Compte QARN</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN : %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Questionnaire</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>Réponses au questionnaire</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>Questionnaire rempli</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>Appel rapide, atelier…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>Visite rapide ou expérience d&apos;une journée</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>Chiffré</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>Évaluez chaque équipe séparément — ainsi, les retours parviennent à ceux qui peuvent agir.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>Préparation</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>Prêts pour la course</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>Prêt · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>Disponibilités en temps réel, notifications instantanées et
planification intelligente grâce à une technologie de pointe.</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>Motif (facultatif)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>Historique récent</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>Accueil et badges briefés</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>Répété de bout en bout</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>Refuser l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>Refuser la demande d&apos;accès de %s ? Le compte est conservé — la personne verra le motif et pourra refaire une demande.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Refusée</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Stade de la relation</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>Relâchez pour annuler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>Discussion de renouvellement, le DSI sera présent.</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>Fournisseur de location</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>Louer ou recourir à l'extérieur prend plus de temps.</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>Rouvrir la liste</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Répétez le mot de passe</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>Demander une modification</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>Demander une reprogrammation</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>Demander l&apos;accès</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>Redemander l&apos;accès</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Échec de la requête</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Demande envoyée</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>Demande renvoyée.</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>Demander à l&apos;utilisateur de modifier cette réservation.</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>Demander à l&apos;utilisateur de reprogrammer cette réservation à une autre date ou heure.</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>Demandez.
Approuvez.
Entrez.</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>Demandé par %s — accordez-vous sur les détails avec cette personne sur Teams.</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>Expériences demandées</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>Informations sur le demandeur</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>Demande d&apos;accès en tant que %s</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Demandes</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>Demandes et nombre d&apos;approbations.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>Reprogrammer</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>Reprogrammation nécessaire</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>Reprogrammation demandée</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>Reprogrammation demandée</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>Reprogrammation demandée avec succès</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>Reprogrammée</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>Réinitialiser le mot de passe de %s</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Résolu</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ressource</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>Rendez le badge à votre départ</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>Vérifiez le recto et le verso avant d&apos;imprimer</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>Reprises</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>Location de robot, 4 personnes en déplacement…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rôles</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>Rôles de %s</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>Rôles mis à jour avec succès !</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Salle</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>Réservation de salle</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>L&apos;identifiant de la réservation de salle est obligatoire</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>Informations sur la salle</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>Réservation de salle approuvée</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>Réservation de salle annulée</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>Réservation de salle introuvable</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>Réservation de salle reprogrammée</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>Réservation de salle mise à jour</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>Réservations de salles</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>Les salles sont réservables du lundi au vendredi</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>Occupation des salles</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salles</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>Salles occupées</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>Salles aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Enregistrer la progression</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>La connexion enregistrée a expiré. Saisissez à nouveau votre mot de passe.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Horaires</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>Calcul du score…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>Rechercher des GIF</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>Rechercher par description...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>Rechercher des conversations...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>Rechercher dans cette page</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>Sélectionner le type de rencontre</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Sélectionner la période</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>Sélectionner le public cible</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>Sélectionner le type de visite</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>Sélectionnez une conversation pour commencer à discuter</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Sélectionner une date</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>Sélectionnez un ticket pour afficher la conversation</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>Sélectionnez le public cible</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>Sélectionnez un secteur</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Envoyer le message</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>Envoyer la proposition à QARN</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>Envoyer l&apos;évaluation</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>Envoyée le %s</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>Envoyée à QARN</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>Erreur serveur (%s). Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>Le serveur a renvoyé une réponse non valide.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>Définissez le début et la fin</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>Montage + démontage</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>Partager la réservation</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>Affichage de %s journaux sur %s</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>Visible par la personne</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>Se connecter avec votre empreinte digitale ?</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>Valider pour ce pôle</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>Déconnexion en cours...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>Suppression du compte...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>Avancement des validations</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>Validé</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>Simplifiez votre
planning de bureau</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>Traduction simultanée organisée</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>Depuis le %s · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>Des fonctions intelligentes
pour les équipes modernes</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>Certaines réservations n’ont pas pu être affichées.</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>Certains moments sont filmés, et vous pourrez être invité à enregistrer un court témoignage.</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>Quelqu&apos;un fait une demande</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>Quelque chose doit être construit ou prototypé</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>Un problème est survenu de notre côté. Réessayez dans quelques instants.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Un problème est survenu. Réessayez.</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>Sonorisation vérifiée</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>Occupation des espaces</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>Espaces réservés dans le système</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>Espaces, accueil, logistique, matériel et financement.</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>Préciser le type d&apos;organisation</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>Parties prenantes cartographiées</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>Partez d&apos;une journée suggérée et ajustez-la — un écran vide le reste généralement.</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>Heure de début choisie.</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>Statut mis à jour : %s</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>Rester au stand</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>Étape %s sur %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>Reste à cocher : %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>Reste à cocher : %s et %s autres</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>Reste à remplir : %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>Réunion stratégique avec la direction générale. Présenter des cas de transformation numérique.</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>Votre version de l&apos;application est obsolète et n&apos;est plus prise en charge.</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>Envoyer la réservation</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>Envoyer le ticket</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Soumise</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>Indicateurs de succès convenus</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>Somme des estimations des équipes et des prix confirmés par le Marketing — les postes écartés ne comptent pas.</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>Fournisseur ou partenaire</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>Fournisseur ou lieu de stockage</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Ticket d&apos;assistance</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>Tickets d&apos;assistance</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>Ticket d&apos;assistance</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>Balayez pour naviguer • Pincez pour zoomer • Touchez pour masquer</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>Rôle %s activé</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>Bureau de São Paulo</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>Tables à louer</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>Ouverture de votre réservation…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Public cible</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>Public cible *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>Estimation de l&apos;équipe</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>Performance des équipes et NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>Teams ne s&apos;est pas ouvert. E-mails copiés.</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>Démontage</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>Démontage IE (veille)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>Démontage IE (matinée même)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>Tech &amp; Design</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design, Marketing et Business, côte à côte.</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>Axe technologique</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>Indiquez quel client vous avez évalué.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>Merci pour votre retour</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>Le compte qui finance cet événement.</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>L&apos;évaluation en recommande un. Vous pouvez choisir n&apos;importe lequel des trois.</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>Le bloc se termine avant de commencer.</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>La liste budgétaire est vide.</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>Le client partagera des données de travail</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>Les chiffres du client transformés en récit visuel.</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>Le code a expiré.</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>La date a changé</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>La date est confirmée</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>La fin doit être postérieure au début.</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>L&apos;écran exact de la montre, en direct. Faites glisser pour défiler, touchez pour actualiser.</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>Le parcours</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>La période en un coup d&apos;œil</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>La surprise personnalisée dont on parle ensuite.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Le programme</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>La file, et la vitesse à laquelle elle avance.</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>Un même événement peut se dérouler sur des jours non consécutifs.</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>L&apos;outil de planification qu&apos;utilisent les responsables clients et les BRM pour organiser les rencontres, réserver les espaces et accueillir chaque visiteur.</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>Le serveur n&apos;a pas confirmé le nouveau compte.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>Le serveur a mis trop de temps à répondre. Réessayez.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>Le serveur a mis trop de temps à répondre. Votre modification a peut-être été enregistrée : vérifiez avant de réessayer.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>La réponse du serveur n&apos;est pas arrivée et la modification n&apos;y figure pas : elle n&apos;a pas été enregistrée. Réessayez.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>La réponse du serveur n&apos;est pas arrivée : ceci a peut-être été enregistré. %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>La réponse du serveur n&apos;est pas arrivée : ceci a peut-être été enregistré. Vérifiez avant de réessayer.</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>La réponse du serveur est trop volumineuse.</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>L&apos;espace</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>Le ticket n’a pas été envoyé : réessayez les fichiers en échec ou retirez-les.</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>La montre aura les mêmes accès que ce compte.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>Nous ne pouvons alors pas émettre votre badge ici</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>Une affaire est en jeu</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>Ils ont demandé à voir quelque chose d&apos;interactif avec leurs propres données.</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>Ils signent aussi ici : chacun ouvre cet événement dans Mon pôle et signe pour lui-même.</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>Espace Thinking</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>Ce client ne peut pas encore être planifié. Travaillez d&apos;abord sur les lacunes ci-dessus.</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>Cet événement a été ajouté depuis Orvo Desk.</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>Cette invitation n&apos;est plus disponible.</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>Ce lien d&apos;invitation n&apos;est plus valide.</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>C'est la première venue du client</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>Voici votre badge d&apos;accès pour %s. Présentez-le à l&apos;accueil — imprimé ou sur votre téléphone.</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Cette liste</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>Ces contenus peuvent être utilisés pour montrer ce qui se passe chez Orvo, en interne comme en externe.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>Cette question est obligatoire</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>Ce ticket a été fermé avant l’envoi de votre message : il ne peut plus être envoyé ici.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>Cela bloquera %s jour(s)</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>La conversation sera fermée. Le statut du ticket passera à « %s ».</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>Votre compte et toutes les données associées seront définitivement supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>L&apos;identifiant du ticket est obligatoire</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>Code du ticket copié</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>Ticket créé avec succès !</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>Ticket introuvable</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>Tickets par catégorie.</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>Tickets par priorité.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>Délai de résolution</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>Trop de tentatives. Connectez-vous avec votre mot de passe.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>Trop de tentatives. Patientez un instant et réessayez.</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>Top 6 sur cette période.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>Total sur la période</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>Voyages réservés (vols)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>Type (autre)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>Saisissez DELETE pour confirmer</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>Saisissez une commande ou recherchez…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>Saisissez les six caractères affichés sur la montre.</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>En train d&apos;écrire...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>EN COURS D&apos;EXAMEN</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>Impossible d&apos;ouvrir le lien de téléchargement sur cet appareil</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>En cours d&apos;examen</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>En cours d&apos;examen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>Clients uniques</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>Type de panneau inconnu : %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>Les modifications non enregistrées de votre dernière session ont été restaurées.</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>Mettre à jour l&apos;évaluation</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>Échec de l&apos;envoi : %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Utiliser la biométrie</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Utilisée</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>Utilisateur approuvé avec succès !</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>Utilisateur créé avec succès !</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>Utilisateur supprimé avec succès !</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>Le nom d&apos;utilisateur est obligatoire</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>AFFICHAGE EN TANT QUE</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>CONSIGNES AUX VISITEURS</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>Valable pour la date et l&apos;heure indiquées</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Verdicts</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>Version minimale :</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Secteur</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>Afficher en tant que %s</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>Affichage en tant que %s</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visite</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>Détails de la visite</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Visiteur</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Visites</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>Visites, événements et réservations de salles.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Message vocal</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>En attente de l&apos;admin</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>En attente de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>En attente de l&apos;administrateur</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>En attente de l&apos;assistance</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>En attente de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>En attente de votre réponse</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>En attente de chiffrage</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>En attente d&apos;approbation.</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>En attente du demandeur</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>En attente de votre action</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>En attente de l&apos;assistance</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>En attente de votre action</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>Les réservations sur place se font uniquement depuis le compte de la borne.</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>Montre connectée</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>Signalétique et orientation en place</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>Nous n&apos;avons pas trouvé ce que vous cherchiez.</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>Nous avons besoin de votre autorisation pour utiliser votre image.</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>Nous avons enregistré %s. Dès qu&apos;un manager l&apos;aura approuvé, vous pourrez vous connecter avec cet identifiant — aucun autre formulaire à remplir. Vous définirez votre mot de passe à la première connexion.</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Aperçu Wear OS</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>Application web</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>Bon retour.</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Bienvenue dans Orvo Desk</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>Bienvenue, %s.</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>Ce que coûte chaque format, et quelle salle est saturée.</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>Ce que les clients veulent atteindre.</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>Qu&apos;espérez-vous apprendre ou accomplir ?</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>De quoi avez-vous besoin ?</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>Les besoins de chaque équipe, chiffrés par le Marketing. Vous décidez de ce qui est retenu.</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>Ce qui se passe chez Orvo</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>Que se passe-t-il ici ?</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>Quel est mon identifiant ?</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>Quel est le contexte métier, et que veut décider le client ?</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>Quel est l&apos;objet de la réunion ?</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>Quel est votre identifiant professionnel ?</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>Ce que les gens signalent</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>Ce que le responsable client a demandé</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>Qu&apos;est-ce qui a été fait ? (facultatif)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>Ce qui a fonctionné, ce qui est à améliorer…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>Que souhaitez-vous qu&apos;ils réalisent ou présentent ?</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>Que souhaitez-vous réserver ?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>Les points faibles des clients</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>D'où vient chaque article</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>Où en sont les demandes</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>Quels pôles valide %s ?</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>Sur quels fronts le client veut-il avancer ?</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>Quelles salles</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>Qui approuve la dépense</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>Ceux qui reviennent. Top 10.</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>Qui fait quoi</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>Qui réserve ?</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>Qui le construit</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>Qui vient ?</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>Qui fait la demande, et pour quelle organisation.</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Réseau Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Mot de passe Wi-Fi</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>Avec un partenaire</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>Une fois que chaque pôle a validé, la réservation est approuvée et les jours sont bloqués dans le calendrier.</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>Retirer ma validation</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>Sans e-mail, c&apos;est la seule explication que la personne recevra.</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Document Word</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>Mot de passe incorrect. Réessayez.</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>VOTRE VISITE CHEZ ORVO</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>Oui, supprimer mon compte</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>Vous êtes invité</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>Vous n&apos;êtes encore rattaché à aucun pôle.</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>Vous avez demandé, en attente de réponse</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>Vous ne pouvez pas supprimer votre propre compte</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation de faire cela.</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>Vous avez une demande inachevée pour %s. Vos réponses ont été conservées.</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>Vous avez une demande inachevée. Vos réponses ont été conservées.</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>Ce formulaire de réservation contient des modifications non enregistrées. Si vous quittez maintenant, votre saisie sera perdue.</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>Vous ne voyez que ce qui relève de votre pôle, et vous pouvez demander au demandeur tout élément manquant.</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>Vous l&apos;utiliserez pour vous connecter dès qu&apos;un manager aura approuvé votre demande. Au moins 8 caractères, avec majuscules et minuscules, un chiffre et un symbole.</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>Vous êtes à jour !</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>Votre compte a bien été créé. Un administrateur examinera et approuvera votre accès prochainement.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Votre compte a été supprimé.</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>Votre compte est toujours en attente d&apos;approbation. Veuillez contacter votre administrateur.</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>Votre réponse...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>Vos réservations apparaîtront ici</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>Votre identifiant professionnel et votre mot de passe.</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Votre journée sur l&apos;écran Wear OS</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>Votre ticket précédent « %s » a été créé : il figure dans vos tickets.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>Votre pôle dans le circuit d&apos;approbation. Validez, ou demandez au demandeur ce qui manque.</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>Votre évaluation est enregistrée</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>Votre session a expiré. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>Votre validation a été enregistrée</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>Votre validation a été retirée</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>Votre identifiant</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>Votre visite est maintenue. Adressez-vous à l&apos;équipe Orvo à votre arrivée : elle réglera votre accès et ce qui peut être enregistré.</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>Votre montre se connecte.</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>clients</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>ex. : %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>dans %s jours</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>Appareil macOS</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>médiane</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>aucune évaluation</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>sur 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>salles réservées aujourd&apos;hui</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>jusqu&apos;à %s</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>visites cette semaine</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ pour naviguer · Entrée pour ouvrir · Échap pour fermer</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ Ajouté au calendrier</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 Type : %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 Visite de %s</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 Secteur : %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 Participants attendus : %s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 Lieu : Orvo Innovation Hub, São Paulo</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Page introuvable</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>Projet interne</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Appareil Linux</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>Aucune donnée de notification reçue</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>Impossible d’activer la connexion biométrique.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>Impossible d'ouvrir la page de téléchargement. Copiez son adresse et ouvrez-la dans votre navigateur :</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>Aucune adresse de téléchargement n'a été fournie.</translation>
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
        <translation>Banque, services financiers et assurance</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>Distribution et biens de consommation</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>Commerce de détail et produits de grande consommation</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>Sciences de la vie et santé</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>Pharmacie, dispositifs médicaux, prestataires et payeurs</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>Industrie manufacturière</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>Industrie, automobile, aérospatiale et procédés</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>High-tech</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>Logiciels, semi-conducteurs et plateformes</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>Communications, médias et services d&apos;information</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>Énergie, ressources et services publics</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>Voyage et hôtellerie</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>Compagnies aériennes, hôtels, tourisme et transport</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>Services publics</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>Administration, éducation et institutions publiques</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>Services aux entreprises</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>Services professionnels, conseil et B2B</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>Absent de la liste — vous pouvez saisir le vôtre</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>Votre demande a été envoyée, mais la réponse n&apos;est pas arrivée : la réservation a peut-être été créée. Vérifiez vos réservations avant de la renvoyer.</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>Votre demande a été envoyée. Vous la retrouverez dans vos réservations.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Modifiée</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>Réponse à la modification</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>Nombre de participants</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>Secteur (facultatif)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>Reprendre là où vous vous êtes arrêté ?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit, Innovation Exchange ou Hackathon</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Une conférence, une réunion plénière ou une cérémonie chez Orvo</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>Impossible d&apos;utiliser le trousseau du système. Déverrouillez-le et réessayez.</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>Prototype logiciel sur mesure</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>Expérience immersive</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>Vidéo ou film</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>Présentation ou deck</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>Récit de données ou tableau de bord</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>Installation interactive</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>Maquette ou modèle physique</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>Atelier pratique</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>Encore %s caractère</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>Encore %s caractères</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>Annulée le %s</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>Refusée le %s</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>Demande de modification du responsable</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>Le responsable demande une nouvelle date</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>Motif du refus</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>ENGAGEMENT · MODIFICATION</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>Date passée</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>APPROUVÉ</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complet</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Passé</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Partiel</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>Trop tôt</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>Aucune période n'est ouverte ce jour-là.</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 badge</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>Une réservation accepte au plus %s participants. Retirez-en %s pour continuer.</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>Certaines questions ne peuvent pas être affichées par cette version de l’application et ont été omises : %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>Le questionnaire est arrivé dans un format que cette application ne sait pas lire.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>Réservation copiée dans le presse-papiers</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>Badge copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>Les réservations confirmées de %s apparaîtront ici</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>%s événement</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>%s événements</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Déplier le menu</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Replier le menu</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>Pas encore prêt pour Orvo</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>Le Client n’a pas encore besoin d’un engagement Orvo ou n’y est pas encore préparé. Avant d’entrer sur la piste, le Client Partner doit aider à affiner le problème, obtenir un parrainage exécutif, aligner les attentes et créer assez d’espace pour l’exploration.</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>Menez une conversation de cadrage du problème avant de proposer un engagement.</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>Identifiez le dirigeant responsable et la décision qu’il doit prendre.</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>Organisez une courte séance d’inspiration pour accroître l’ouverture et réduire trop tôt l’exigence d’un périmètre figé.</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>Un tour rapide</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Skimwalk recommandé</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>Il y a du potentiel, mais l’opportunité a encore besoin de plus d’élan ou de clarté avant une course complète. Un Skimwalk avec des cas sectoriels et des capacités transverses peut aider à qualifier le Client et à déterminer s’il est prêt pour la grille de départ.</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>Réservez un Skimwalk avec des cas sectoriels proches du défi du Client.</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>Profitez de la visite pour tester le parrainage et l’appétit d’exploration.</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>Convenez de ce qui devrait être vrai pour passer à une course complète.</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>Place à la course</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>Le Client est très bien adapté à un Innovation Exchange. Il s’agit d’une course de 8 semaines conçue pour transformer le défi en hypothèses priorisées, en prototypes et en pistes fondées sur des preuves vers une solution.</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>Fixez la fenêtre de 8 semaines et les points d’étape avec la direction.</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>Rédigez ensemble l’énoncé du défi avant le premier jour.</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>Nommez la décision que le Client veut prendre à la fin.</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>Bâtir une saison gagnante</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>Planification stratégique</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>Le Client n’est pas seulement prêt pour une course. Il montre une adéquation maximale pour un championnat : un parrainage fort, de l’ouverture, du temps et l’ambition de bâtir une charte stratégique capable de générer plusieurs courses Orvo dans la durée.</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>Structurez un agenda de direction autour de thèmes et d’ambitions stratégiques.</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>Cartographiez plusieurs courses possibles et priorisez-les selon la valeur, la faisabilité et l’urgence.</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>Transformez la charte stratégique en une feuille de route d’expériences, de décisions et de futurs engagements.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>Comment le Client voit-il le problème ?</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>Plus le problème est ouvert, plus l’adéquation est forte pour la découverte exploratoire, l’idéation et la conception de solutions.</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>Le Client a déjà une solution en tête et ne cherche qu’une validation.</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>Le Client a une solution préférée et n’est ouvert qu’à des ajustements limités.</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>Le Client comprend le problème mais évalue encore quelques pistes alternatives.</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>Le Client comprend clairement l’espace d’opportunité mais veut explorer différentes approches de solution.</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>Le problème reste largement indéfini, sans vision claire de la méthode ni de la technologie nécessaires pour le résoudre.</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>Parrainage</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>Existe-t-il un véritable parrainage exécutif ?</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>Orvo a besoin d’un mandat de la direction pour transformer les hypothèses en décisions après l’engagement.</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>Initiative isolée sans mandat pour porter des décisions ensuite. Aucune implication du comité de direction.</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>Un métier s’y intéresse, mais aucun sponsor exécutif n’est identifié.</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>Un sponsor exécutif existe mais ne participe qu’occasionnellement.</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>Un cadre dirigeant suit activement l’initiative et aide à lever les obstacles importants.</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>Un membre du comité de direction est engagé, présent et dispose du pouvoir de décision sur le domaine.</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>Ambiguïté</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>Quelle est la tolérance du Client à l’ambiguïté ?</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>L’adéquation augmente lorsque le Client comprend que le résultat peut être un apprentissage testable et non un périmètre figé.</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>Attend un livrable entièrement défini, avec périmètre, calendrier et prix à la fin de l’engagement.</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>Accepte une exploration limitée mais attend encore une prévisibilité presque totale.</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>Ouvert aux hypothèses, à condition qu’il existe une voie claire pour prioriser et décider.</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>Valorise les prototypes et l’apprentissage, même sans réponse définitive immédiate.</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>À l’aise à l’idée de sortir de l’engagement avec des hypothèses et des prototypes prêts à être testés.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>À quoi ressemble le calendrier ?</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>La piste demande de l’espace. Un calendrier plus large augmente les chances de mener un cycle complet avec qualité.</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>Très urgent. Le problème aurait déjà dû être résolu.</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>Très peu de temps disponible ; le Client cherche une réponse immédiate.</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>Il y a un peu de temps, mais une forte pression à court terme.</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>Délai raisonnable pour la découverte, l’alignement et les premiers prototypes.</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>Le calendrier permet un cycle Orvo complet, d’au moins 8 semaines.</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>Dans quelle mesure le Client est-il ouvert à de nouvelles possibilités ?</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>Orvo crée plus de valeur lorsque le Client est prêt à découvrir de nouvelles questions, et pas seulement à confirmer des convictions existantes.</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>Doit confirmer des convictions existantes ou valider une mise en œuvre demandée par le siège.</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>Ouvert à de petites variations, à condition qu’elles ne modifient pas sensiblement la demande initiale.</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>Prêt à remettre en question certaines hypothèses et à comparer des alternatives.</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>Fait preuve de curiosité pour de nouveaux problèmes, modèles et opportunités.</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>Ouvert à la découverte de problèmes et de solutions entièrement nouveaux, au-delà du contexte initial.</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>Posez des questions de découverte qui distinguent la difficulté métier de la solution demandée.</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>Identifiez qui porte le résultat métier, pas seulement qui porte la demande de projet.</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>Présentez Orvo comme un moyen de réduire l’incertitude avant d’engager un investissement important.</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>Vérifiez ce qui dicte l’échéance — un événement réel ou une habitude de l’urgence.</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>Apportez un exemple d’un autre secteur pour élargir le cadre avant de le resserrer.</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>Parcours Orvo recommandé</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>Scores par dimension</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>Prochaines étapes</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>Conseils pour la prochaine conversation</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>Répondre à nouveau</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Échap : retour</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Échap ou un appui de deux secondes : se déconnecter</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>Se déconnecter de cet écran ?</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>L’écran revient aux pages d’accueil.</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>Nom complet du participant</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI (Banque, Services financiers et Assurance)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT (Communications, Médias et Technologie)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU (Énergie, Ressources et Services publics)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>Intitulé de poste ou fonction</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>Poste (facultatif)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>Rôle (facultatif)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>p. ex. décideur, prescripteur</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>Pas encore de code de badge</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Tout télécharger</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>Suggérer une journée</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>Publier et réserver les salles</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>Partager l'invitation</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>Remplacer le programme ?</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>Les blocs actuels disparaissent et les salles qu'ils avaient réservées sont libérées.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>Une entreprise en forte croissance qui modernise ses opérations clés.</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>Une organisation leader sur son marché, avec un solide programme d’innovation.</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>Une institution traditionnelle qui engage une vaste transformation numérique.</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>Aligner la direction autour d’une feuille de route d’innovation commune.</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>All Hands, Remise de diplômes, Tech Talk…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>Responsables métier</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>Direction générale</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Nom de l’événement</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>Explorer des solutions d’IA et de cloud pour la prochaine vague de croissance.</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>Équipe innovation</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>Discussion de renouvellement, le DSI sera présent.</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>Voir des démos fonctionnelles bâties sur leurs propres données et processus.</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>Équipe technique</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>Responsables technologiques</translation>
    </message>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>IA physique</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>Robotique et IA qui agissent sur le monde physique.</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>Vision par ordinateur</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>Lecture d’images et de vidéos : inspection, comptage, sécurité.</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>IA pour les données et le service</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>Assistants, agents et décisions sur les données du client.</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>IoT et opérations connectées</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>Capteurs, télémétrie et réaction à ce que le terrain signale.</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>Jumeau numérique</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>Un modèle vivant d’une usine, d’un produit ou d’un processus pour simuler.</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — RA, RV et RM</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>Formation, maintenance guidée et visites immersives.</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>Cybersécurité</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>Détection des menaces, zero trust, opérations de sécurité.</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>Cryptographie post-quantique (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>Migration résistante au quantique pour les clés, certificats et données.</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP et cœur d’entreprise</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>Parcours S/4HANA, clean core et processus d’entreprise.</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>Cloud et plateformes</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>Migration, landing zones et ingénierie de plateforme.</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>Données et analytique</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>Plateformes de données, gouvernance et tableaux de bord décisionnels.</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>Client existant</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>Institution gouvernementale</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>Prospect</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>ACCESSIBILITÉ</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Réduire les animations</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>Les animations et transitions s’achèvent aussitôt</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>Faites défiler pour voir les %s badges</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>Ouvrir tous les badges</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>Non envoyé : ce ticket est clos</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>Envoi annulé : le ticket n'a pas été envoyé</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>Votre connexion ne sera pas mémorisée : le trousseau du système ne l’a pas conservée. La prochaine fois, reconnectez-vous.</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>La connexion a été coupée avant la réponse du serveur. Votre modification n&apos;a peut-être pas été enregistrée : vérifiez avant de réessayer.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Changer la photo</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>Impossible de joindre à nouveau : %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>Type de fichier non accepté : %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>%s caractères au maximum</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>Votre ticket a peut-être été créé, mais la réponse s'est perdue. Vérifiez vos tickets avant de le renvoyer.</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>Le ticket n'a pas été créé. Vous pouvez l'envoyer à nouveau.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>Impossible de mettre à jour la conversation : %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>Impossible de mettre à jour la liste : %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>Le compte existe</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>La réponse à la création de %s a été perdue, mais le compte a été créé. Son mot de passe à usage unique ne peut pas être affiché : réinitialisez son mot de passe pour en définir un à transmettre.</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>Le compte %s n'a pas été créé. Vous pouvez le créer à nouveau.</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>Préparation du micro…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>Le message vocal n&apos;a pas été enregistré correctement et n&apos;a pas été envoyé. Veuillez l&apos;enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>La fenêtre s’est ouverte sur sa première page : --open demande une adresse, par exemple --open /kiosk</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>La fenêtre s’est ouverte sur sa première page : --open accepte une adresse d’au plus %s caractères ; celle donnée en a %s</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>La fenêtre s’est ouverte sur sa première page : --open accepte une adresse de ce programme commençant par « / », par exemple /kiosk</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>Réservation non confirmée</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>Le serveur n&apos;a pas répondu : la réservation a peut-être été faite. Consultez les horaires de la salle avant de réserver à nouveau.</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>Le serveur n&apos;a pas répondu et la salle n&apos;est pas réservée. Vous pouvez la réserver à nouveau.</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>Non réservé</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>Non confirmé : vérifiez la salle</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>Le compte %s existe, mais ces rôles ne sont pas attribués : %s. Attribuez-les avec Gérer les rôles.</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>Le compte %s existe, mais ces rôles ne sont peut-être pas attribués : %s. Vérifiez-les avec Gérer les rôles.</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>Le compte %s existe : votre tentative précédente l&apos;a créé. Retrouvez-le dans la liste pour réinitialiser son mot de passe.</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>Ouvrez la réservation et consultez ses informations avant de la modifier à nouveau.</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>Consultez votre note du service avant de le noter à nouveau.</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>Enregistrez-la à nouveau pour continuer : au pire, l&apos;évaluation est conservée deux fois.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>La réponse du serveur n&apos;est pas arrivée : il n&apos;y a pas encore de lien à partager. Partagez à nouveau : redemander ne pose aucun problème.</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>Réessayez la modification : si votre mot de passe actuel est refusé, le nouveau a été enregistré.</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>Définissez-le à nouveau : le même nouveau mot de passe ne pose aucun problème.</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>Essayez de vous reconnecter plus tard : si votre compte n&apos;existe plus, il a été supprimé.</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>Essayez de vous connecter avec cet identifiant et ce mot de passe : si la demande a été envoyée, on vous indiquera qu&apos;elle attend une approbation.</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>Vérifiez le statut avant de redemander.</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>Consultez votre rôle dans le profil avant de changer à nouveau.</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>La réponse du serveur pour %s n&apos;est pas arrivée : le fichier n&apos;est pas encore joint. Renvoyez-le : le ticket n&apos;affiche chaque fichier qu&apos;une fois.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>Impossible de charger les données du tableau de bord. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>Non envoyé. Renvoyer</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>Lire le message vocal, %s sur %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>Mettre en pause le message vocal, %s sur %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>Message vocal en préparation, %s sur %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>Télécharger %s</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>Ouvrir l’image %s</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>Ouvrir la vidéo %s</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>Ouvrir l’audio %s</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>Ouvrir le fichier %s</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Un message vocal est encore en cours d&apos;envoi. Si vous vous déconnectez maintenant, il ne sera pas envoyé.</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Un fichier est encore en cours d&apos;envoi. Si vous vous déconnectez maintenant, il ne sera pas envoyé.</translation>
    </message>
</context>
</TS>