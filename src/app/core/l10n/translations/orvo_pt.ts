<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>%s participantes</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>%s crachás</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>%s caractere(s) acima do limite</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>%s criada(s), %s não: a sala já estava ocupada.</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s d</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>%s cada</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>%s na agenda</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>%s item(ns) ainda sem cotação.</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s min</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>%s precisam de um parceiro externo</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>%s nunca respondido(s)</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>%s novos</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>%s novas notificações</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s de %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s de %s itens</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>%s de %s assinaram</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>%s de %s assinaram · aguardando %s</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s de 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>%s pendentes</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s pessoas</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>%s promotores · %s neutros · %s detratores</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s avaliação</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>%s avaliações</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>%s reagendadas</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>%s resolvidos</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>%s reserva(s) de sala criada(s).</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>%s salas</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>%s de montagem</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>%s horários disponíveis hoje</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>%s visitas</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>%s aguardando</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>%s aguardando cotação</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>%s sem sala</translation>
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
        <translation>%s%% de %s compareceram</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s, precisamos da sua autorização para usar sua imagem.</translation>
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
        <translation>há %sd</translation>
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
        <translation>há %sh</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>%sh livres</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%smin</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>há %smin</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>+%s mais</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>1 nova notificação</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. Quais são as principais áreas de tecnologia que vocês querem explorar?</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. Quais são seus principais desafios de negócio ou áreas de foco?</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. Quem vai participar e quais são as funções dessas pessoas?</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. Quais problemas específicos vocês querem resolver?</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. O que vocês esperam levar desta sessão?</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>Um bloco precisa ter pelo menos 15 minutos.</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>Uma reserva só é aprovada depois que todos os polos abaixo assinarem.</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>Um client partner reserva uma data e informa o que precisa de cada polo.</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>Uma demo conversacional ou agêntica no domínio do cliente.</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>Algumas perguntas para personalizarmos a experiência.</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>Um gestor precisa aprovar seu acesso. Você receberá uma notificação assim que isso acontecer — pode fechar o app.</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>Um gestor analisa cada solicitação. Você poderá entrar assim que ela for aprovada, com a senha que escolheu.</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>Um gestor analisa a solicitação. Após a aprovação, você entra com este usuário e define sua senha no primeiro acesso.</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>Uma manhã
ou uma semana
inteira.</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>Uma senha temporária é gerada e exibida após a criação — repasse-a, pois não poderá ser recuperada depois.</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>Um protótipo funcional feito para o problema deste cliente.</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>PASSE DE ACESSO</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>ACESSO AUTORIZADO</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>Crachás de acesso</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>Informações de acesso</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>Acesse na hora, de qualquer navegador</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>Solicitação de acesso recusada</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>Conta / vertical que financia este evento</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>Conta criada!</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>Responsável pela conta</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>Adicionar participante</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>Adicionar mais (%s/6)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Adicionar um dia</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>Adicione uma letra minúscula</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Adicione um número</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>Adicione um símbolo (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>Adicione uma letra maiúscula</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>Adicionar outro participante</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>Adicionar outro dia</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Adicionar bloco</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>Adicione informações sobre os participantes desta visita (opcional)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>Adicionar preço</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>Adicione as pessoas que virão a esta visita e os crachás delas serão gerados aqui, prontos para imprimir.</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Adicionar ao calendário</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>Adicione ao seu calendário</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>Observações adicionais</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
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
        <translation>Agenda e salas</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>Espaço Ágil</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>Espaço Ágil, Sala de Briefing, Sala de Conferência e Espaço de Ideação — reserváveis separadamente, com o mesmo fluxo de aprovação de um engajamento completo.</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>Espaço Ágil, Sala de Briefing, Sala de Conferência ou Espaço de Ideação</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>Acordado com o cliente</translation>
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
        <translation>Todas as %s assinaturas foram registradas.</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>Todas as ações</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>Todos os recursos</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>Tudo em dia!</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Dia inteiro</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>Todos os polos assinaram</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>Todo o período · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>Já tem acesso? Entre</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>Um administrador pode incluir você em Tech &amp; Design, Marketing ou Business.</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>Há um patrocinador executivo envolvido</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>Um produto existente mostrado ao vivo, adaptado ao público.</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>Responda às perguntas para nos ajudar a preparar tudo</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>Qualquer pessoa responsável pela área pode assinar. São necessárias três assinaturas — uma por polo.</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>Algo sobre a sala, os convidados ou a recepção que eles devam saber?</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>Algo que a equipe deva saber…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple, Outlook para desktop ou outro</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>Áreas de aprovação</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprovar</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>Aprovar %s (%s)</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>Aprovar reserva</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>Aprovar usuário</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>Aprove o código exibido no seu relógio Wear OS</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>Aprovar esta reserva?</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Aprovada</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>Aprovada somente depois que todos os polos assinarem.</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>Aprovado, mas a frente não foi definida: %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>Conversas arquivadas</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>Tem certeza de que deseja cancelar esta reserva? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>Tem certeza de que deseja excluir %s? Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>Áreas atualizadas com sucesso!</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>Cerca de 40 pessoas, almoço incluído.</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>Horários de chegada, motoristas, necessidades especiais</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>Pedir nova data</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>Pedir novo horário</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>Peça um novo link a quem convidou você.</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>Pedir correção</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>Avaliado em %s</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>Avaliado, depois reservado, depois aprovado.</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>Avaliações que viraram reserva</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>Atribuir perfis</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>Pelo menos %s caracteres</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>Pelo menos 2 caracteres</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Pelo menos 8 caracteres</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>Selecione pelo menos um perfil.</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>Anexar arquivo</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>Anexar aprovação da diretoria</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>Anexos (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>Anexos (opcional)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>Participantes (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>Participantes (opcional)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>O número de participantes excede a capacidade da sala (%s)</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>Atualização obrigatória</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>Atualize agora para continuar usando o app.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>Atualize para continuar usando o app.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>Auditoria</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>Disponível agora</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>Horários disponíveis</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>Foto de perfil atualizada com sucesso!</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>Média de participantes</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Custo médio</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>Pontuação média de aderência</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>Média por dimensão, de 1 a 5.</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>Pontuação média, aprovadas</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>Pontuação média, não aprovadas</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>Média de dias até a assinatura</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Voltar ao login</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>Voltar às opções de reserva</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Voltar ao login</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Crachá</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>Sacolas preparadas</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>Banda ou música</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>Banners produzidos</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Informações básicas</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>Antes do seu crachá</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>Falha no login biométrico: %s</translation>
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
        <translation>Reservar uma sala</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Reservar agora</translation>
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
        <translation>Detalhes da reserva</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>O ID da reserva é obrigatório</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>Informações da reserva</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>Reserva aprovada com sucesso!</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>Reserva cancelada</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>Reserva criada com sucesso!</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>Painel do formulário de reserva</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>Reserva não encontrada</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>Notificações de reservas</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>As solicitações de reserva aparecerão aqui</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>Reserva reagendada com sucesso! Status alterado para Em análise.</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>Reserva compartilhada com sucesso</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>Reserva atualizada com sucesso!</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>Reserva atualizada com sucesso! Status alterado para Em análise.</translation>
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
        <translation>Breve descrição da organização</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>Breve resumo do seu problema</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>Sala de Briefing</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>Traga suas
contas
para a Orvo.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>Orçamento aprovado</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>Ciclo do orçamento</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>Lista do orçamento</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Bug</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>Monte o dia aqui. Ao publicar, as salas são reservadas.</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>Horários de pico</translation>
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
        <translation>Executivos C-level ou imprensa estarão presentes</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>EM BREVE</translation>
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
        <translation>Cancele esta reserva. Use para reservas aprovadas que precisam ser canceladas.</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>Motivo do cancelamento</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>Motivo do cancelamento (opcional)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>Não é possível reservar uma data no passado</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>Não é possível reservar um horário no passado</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Capacidade</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>Capacidade: %s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>Fornecedor de buffet</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>Cadeiras a alugar</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>Alteração
solicitada</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>Alterar preço</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>Pedidos de alteração feitos</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Alterar status</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Verificar novamente</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>Check-in</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>Itens do checklist concluídos</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>Escolher nova data</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>Escolha uma data</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>Escolha uma senha</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>Escolha uma sala</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>Escolha entre uma visita ou um intercâmbio de inovação</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>Escolha o tipo de engajamento.</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>Escolha o tipo de experiência de visita</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>Liberado para reservar. Visita Orvo, Intercâmbio de Inovação e Hackathon estão todos disponíveis — o caminho acima é uma recomendação, não um limite.</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>Clique em uma data disponível para reagendar</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>Visitas de clientes, engajamentos e eventos — uma única porta de entrada.</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>Clientes avaliados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>Fechar painel</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fechado</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Coquetel</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Coffee break</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Em breve</translation>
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
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>Arquivo compactado</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>Sala de Conferência</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Confirmar nova senha</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirme a nova senha</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Confirme a senha</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>Confirmar preço</translation>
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
        <translation>Conectar um relógio</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>Conteúdo carregado e testado no local</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>E-mail corporativo</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>Usuário corporativo</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>Custo e espaço</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>Não foi possível reservar</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>Não foi possível exportar os crachás: %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>Não foi possível carregar o painel.</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>Não foi possível carregar os números destes filtros: os exibidos são dos filtros anteriores.</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>Não foi possível carregar esta seção.</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>Não foi possível abrir o arquivo de calendário.</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>Não foi possível abrir o calendário.</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>Não foi possível imprimir os crachás: %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>Não foi possível acessar o servidor.</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>Não foi possível ler sua digital. Tente novamente.</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>Não foi possível salvar. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>Não foi possível estabelecer uma conexão segura. Verifique a data e a hora do seu dispositivo ou tente outra rede.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>Não foi possível acessar o servidor. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>Criar reserva</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>Criar convite</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>Criar novo usuário</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>Abrir chamado de suporte</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criada</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>Criado por %s</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>Abrindo chamado...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Senha atual</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>Cliente avaliado</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>História de dados ou dashboard</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>Dias ocupados</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>Dias até a decisão</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>Dias até a proposta</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>Dias até a cotação</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>Status do negócio</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>Valor do negócio em jogo (BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>Informe o que você precisa</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>Informe o que sua equipe precisa, com sua estimativa de custo. O Marketing confirma os preços e apresenta a proposta.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Excluir usuário</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>Narrativa desenhada, não um modelo genérico.</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>Descrição detalhada do seu problema</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>A avaliação se confirmou?</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>Restrições alimentares coletadas</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>Descartar reserva?</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>Clientes distintos, pela visita mais recente.</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>Não force uma pontuação maior na próxima reunião. Use as lacunas como ponto de partida.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>Baixar o APK diretamente</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>Baixar arquivo</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>Baixar PDF</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>Baixar todos (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>Falha no download: %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>Baixe para sua plataforma</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>Baixar instalador (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>Baixar tar.gz</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>Baixado: %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>Baixando %s</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>Baixando documento...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>Baixa um arquivo .ics.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>ENGAJAMENTO · DATA</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>Cada polo analisa a sua parte</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>Cada polo analisa a sua parte. Chame quem ainda estiver pendente.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>Edição necessária</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>Edição solicitada</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>Editar reserva de sala</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Editar bloco</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>Editar informações</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>Edição solicitada</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>Edição solicitada com sucesso</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>Esforço medido pelo sistema, qualidade pelas avaliações pós-evento.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>E-mail (opcional)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>O e-mail é obrigatório</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>E-mail*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Matrícula</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>A matrícula é obrigatória</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Horário de término</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Horário de término</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>O horário de término deve ser depois do horário de início</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Engajamento</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>Detalhes do engajamento</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>Tipo de engajamento</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>Engajamento validado</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>Engajamentos</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>Engajamentos, eventos e reservas de salas em um só eixo.</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>Informe uma quantidade de pelo menos 1.</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Informe um e-mail válido</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>Informe um preço válido.</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>Digite a nova senha</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>Informe o nome da organização/empresa</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>Informe sua matrícula</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>Informe seu nome completo</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Digite sua senha</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>Solução corporativa</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>Sistema de agendamento corporativo para escritórios modernos.
Gerencie visitas, reservas de salas e capacidade com notificações
em tempo real em todas as plataformas.</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>Erro ao reproduzir áudio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>Erro ao carregar a reserva</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>Erro ao carregar as reservas</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>Erro ao aprovar a reserva: %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>Erro ao cancelar a reserva: %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>Erro ao copiar o link: %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>Erro ao criar a reserva: %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>Erro ao abrir o chamado: %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>Erro ao carregar a agenda</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>Erro ao carregar a disponibilidade: %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>Erro ao carregar o rascunho: %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>Erro ao carregar as notificações</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>Erro ao carregar as salas</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>Erro ao abrir o link de download: %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>Erro ao selecionar o arquivo: %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>Erro ao solicitar a edição: %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>Erro ao solicitar o reagendamento: %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>Erro ao reagendar a reserva: %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>Erro ao enviar o GIF: %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>Erro ao enviar a mensagem: %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>Erro ao compartilhar: %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>Erro ao atualizar a reserva: %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>Erro ao atualizar o status: %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>Erro ao enviar os arquivos: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Erro: %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>Custo estimado (BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>Custo unitário estimado (opcional)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>Informações do evento e do negócio</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Tipo de evento</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>Evento adicionado ao seu calendário com sucesso!</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Evento na Orvo</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>Dia do evento</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>Dias do evento</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>O nome do evento é obrigatório</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>Eventos e reservas de salas lado a lado.</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>Todo bloco precisa de um nome.</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>Cada equipe informa o que precisa; você confirma os preços e apresenta a proposta.</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>Todos de uma área precisam assinar antes que ela seja concluída.</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Tudo na Orvo</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>Tudo na sua fila já foi assinado.</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Planilha do Excel</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>Resultados esperados definidos</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>Experiências solicitadas.</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>Experiências a construir: protótipos, imersivo, vídeo, demos.</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>Experiências a entregar</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expirado</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira em</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>Expira em 7 dias</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>Explique o que precisa ser editado...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>Explique por que é preciso reagendar...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>Explique por que esta reserva foi cancelada...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>Parceiro externo</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>Telas ou projetores extras</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>Falha ao reservar a sala: %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>Falha ao baixar o áudio</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>Falha ao carregar o PDF: %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Falha ao carregar a imagem</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>Falha ao carregar o questionário</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>Falha ao abrir o documento: %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>Falha ao compartilhar a reserva</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>Falha ao iniciar o download</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>Falha ao enviar %s</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>Falha ao enviar %s: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>Plano B pronto se algo falhar</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Sugestão de funcionalidade</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>O feedback após o evento vai para cada polo separadamente — cada equipe recebe a avaliação da sua parte do dia.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>Arquivo muito grande. O tamanho máximo é %s MB</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>Tipo de arquivo: %s
Tamanho: %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>Preencher para teste</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>Preencher com dados fictícios</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>A concluir a mensagem de voz anterior…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>A concluir a mensagem de voz…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>Primeira resposta</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>Cinco perguntas antes de escolher uma data. O objetivo não é aprovar ou recusar o cliente — é escolher a velocidade de entrada certa.</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>Alimentos e bebidas</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>Quatro salas,
por
hora.</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>Livre o dia todo</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>Livre agora</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>Da primeira necessidade à proposta.</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nome completo</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>Nome completo (opcional)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>Nome completo*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>Financiamento</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>Mobiliário e equipamentos</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>Brindes em estoque</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>Vai para a pessoa como mensagem.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>Verde está livre. Laranja mostra até quando.</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>Sessão guiada em que o cliente constrói algo.</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>Hackathon</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>Hackathon (dia inteiro)</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>Hardware verificado (áudio, vídeo, AR)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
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
        <translation>Horas reservadas sobre as horas de funcionamento.</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>Como uma solicitação vira um evento</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>Como foi cada equipe?</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>Quantos kits</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>Quantas refeições</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>Quantas pessoas</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>Quão prontos estão os clientes avaliados.</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>Como ficaram os clientes avaliados.</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>Como o espaço é usado</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>Grau de urgência</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>Como seu nome deve aparecer</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>Concordo, mostrar meu crachá</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>Prefiro não</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>A imagem deve ter menos de 10 MB</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>Sala Imersiva: projeção, som e interação.</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Melhoria</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>Em análise porque</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>Na proposta</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>As informações foram editadas</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>Proposta inicial para cada equipe</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>Intercâmbio de Inovação</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>Intercâmbio de Inovação (7h)</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>Verificação de integridade feita</translation>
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
        <translation>E-mail inválido</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>Horário inválido.</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>Convite criado com sucesso!</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>Link do convite copiado para a área de transferência!</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Convites</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>Ele nunca é vendido, e você pode nos pedir para removê-lo a qualquer momento.</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>É a primeira parte do seu e-mail corporativo — tudo antes do @.</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>Itens ainda sem preço</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>Entrou em %s</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>Indique apenas o que você já sabe. Depois, cada equipe transforma isso no plano detalhado com você — aqui você não precisa de números nem de fornecedores.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Continuar editando</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>Mantenha o crachá visível o tempo todo</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>Quiosque</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>Layout definido</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Fora da proposta</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>Apenas letras, números, pontos, hífen e sublinhado</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Link copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>Carregar mais</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Carregar mais</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>Carregando períodos disponíveis...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>Transporte local providenciado</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Logística</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>Detalhes de logística</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>Confira a agenda antes de tentar de novo.</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>Confira a aprovação da área antes de tentar de novo.</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>Outra pessoa salvou esta lista enquanto isso. Ela agora mostra as alterações dela junto com as suas: confira e salve de novo.</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>Confira o status da reserva antes de tentar de novo.</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>Confira o orçamento antes de tentar de novo.</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>Isto já tinha sido salvo: o orçamento mostra, e nada foi enviado de novo.</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>Confira a lista de convites antes de enviar outro.</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>Confira as reservas da sala nesse dia antes de reservar de novo.</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>Confira o status do chamado antes de alterá-lo de novo.</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>Confira os dados do usuário antes de tentar de novo.</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>Olhe o relógio: ele entra assim que o código for aceito.</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>Confira seu perfil antes de tentar de novo.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almoço</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>Gerenciar perfis</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Marcar todas como lidas</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Marcar todas como lidas</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>O Marketing confirma o preço final.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiais</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>Máx.: %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>São permitidos no máximo 6 arquivos</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>Pode precisar de parceiro externo ou equipamento</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>Mensagem (opcional)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>Mín. 8 caracteres</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>Faltam informações obrigatórias da reserva</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Manhã</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>Mais frequentes</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>Mais solicitadas</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>Hackathon colaborativo de vários dias</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>Sessão de inovação de vários dias com 5 semanas de preparação</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>Deve ser pelo menos 1</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>Deve incluir letra maiúscula, letra minúscula, número e caractere especial</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>Minha área</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>Minhas reservas</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>Minha área</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>Meu relógio</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>PRECISA DE EDIÇÃO</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>PRECISA REAGENDAR</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>NÃO APROVADA</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>AGORA</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>NPS e esforço por equipe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>O nome não pode ficar vazio</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>O nome é obrigatório</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>O nome deve ter pelo menos 2 caracteres</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>Nome ou squad</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>Nome, key visual e peças aplicadas para o evento.</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>Reagendamento
necessário</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>Precisa de parceiro externo</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>Requer %s dias úteis de antecedência. Primeira data disponível: %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>Precisa de parceiro externo</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>Precisa de edição</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>Precisa de comida ou bebida</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>Precisa de material impresso ou brindes</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>Precisa reagendar</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>Precisa de espaço além das salas habituais</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>Nova reserva</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Novo convite</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>Nova notificação</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nova senha</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>Novas solicitações</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>Novo chamado</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>Novo chamado</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Novo usuário</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Novo código</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>A nova senha deve ter pelo menos 8 caracteres</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>Nova solicitação</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>Próximo crachá</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>Próximos passos planejados</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>Da próxima vez, entre com um toque em vez de digitar sua senha.</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Próxima semana</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>Apelido (login)</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>O apelido é obrigatório</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>O apelido deve ter pelo menos 2 caracteres</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>Nenhuma reserva ainda</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>Nenhuma conta QARN definida — não há para quem enviar a proposta.</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>Ainda não tem conta? Solicite acesso</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>Nenhum registro de atividade encontrado</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>Nenhuma agenda publicada neste período.</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>Ainda não há agenda.</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>Ainda não há dados de avaliação para este período.</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>Nenhum participante adicionado ainda. Clique em &quot;Adicionar participante&quot; para incluir os dados dos visitantes.</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>Nenhum participante cadastrado ainda</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>Não há horários disponíveis para esta data</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>Nenhuma biometria cadastrada neste dispositivo.</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>Não há reservas nos fins de semana</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>Nenhum orçamento neste período.</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>Sem conexão com o servidor. Sua sessão e seu trabalho foram mantidos.</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>Nenhuma conversa ainda</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>Ainda não há dados para este período.</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Ainda sem decisão.</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Nenhum evento</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>Nenhum evento este mês</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Ainda não há histórico</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>Sem conexão com a internet. Verifique seu Wi-Fi ou seus dados móveis.</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>Nenhum convite encontrado</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>Sem microfone</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>Sem mais horários livres hoje</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>Não há mais notificações</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Nenhuma notificação</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>Ainda não há avaliações pós-evento.</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>Nenhuma resposta de questionário disponível</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>Nenhuma resposta ainda.</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>Sem sala</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>Nenhum chamado neste período.</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>Nenhum chamado ainda</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>Não há horários disponíveis para esta data</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Nenhum usuário encontrado</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>Ninguém responde por esta área ainda — peça a um administrador para atribuí-la.</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>Não aprovada</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>Não obrigatória</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>Não aprovada</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Ainda não enviado</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Não especificado</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>Nada informado ainda.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Nada aqui ainda.</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>Nada neste período.</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>Nenhum resultado.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>Nada agendado para hoje.</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>Nada hoje.</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>Nada aguardando você.</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>Notificação excluída</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>Nova versão:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>Nova versão disponível!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>Novidades:</translation>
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
        <translation>Objetivo / Interesse</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>Objetivo / Interesse na Orvo (opcional)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>Dessas, aprovadas</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>Depois de adicionado, seu calendário mostra o horário como ocupado.</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>É gerado um crachá de acesso por pessoa.</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>Um app, todos os dispositivos. Sincronização contínua em todas as plataformas.</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>Uma letra minúscula</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>Um número</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>Uma pessoa por polo assina</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>Um caractere especial</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>Uma letra maiúscula</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>Senha de uso único</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>Só é possível escolher dias que ainda estão disponíveis.</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>Apenas letras, números, pontos e sublinhados</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>Apenas a parte antes do @ do seu e-mail corporativo.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Abrir o Orvo Desk</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>Abra o Orvo Desk no seu celular e digite</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>Abra um chamado e a equipe de suporte responde aqui.</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>Abrir crachá</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>Abrir notificação</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>Abra o app no seu relógio e digite o código exibido.</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>Abre pronto para salvar.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>Opcional. Tech &amp; Design responde com a proposta completa do que será construído e apresentado.</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>Ou puxe para baixo para atualizar</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organização</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>Descrição da organização (opcional)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>Informações da organização</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>Nome da organização</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>Tipo de organização</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>O nome da organização é obrigatório</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Passe de acesso Orvo
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | Sistema corporativo de agendamento de visitas</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Avaliação de aderência Orvo</translation>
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
        <translation>A Visita Orvo ocupa uma manhã ou uma tarde, com preparação e desmontagem reservadas antes e depois. O Intercâmbio de Inovação e o Hackathon duram vários dias.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>Outros horários</translation>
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
        <translation>Fora do horário %s-%s. Funciona mesmo assim, a equipe só precisa saber.</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>Fora do horário de funcionamento (08:00–19:00).</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Ao longo do tempo</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>AGUARDANDO ANÁLISE</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>Estacionamento reservado</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Parceiro</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>Parceiro, se você souber</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>Repasse esta senha para %s. Ela é mostrada só agora e não pode ser recuperada depois.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Senha alterada com sucesso!</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>A senha não atende a todos os requisitos</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>A senha é obrigatória</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>A senha deve ter pelo menos 8 caracteres</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>A senha deve ter pelo menos 8 caracteres, com letra maiúscula, letra minúscula, número e caractere especial</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>A senha deve conter pelo menos uma letra maiúscula, uma letra minúscula, um número e um caractere especial</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>Senha redefinida com sucesso!</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>Senha definida com sucesso</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>Pode colar o e-mail inteiro — a parte depois do @ é removida automaticamente.</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>Aprovação pendente</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>Aprovação pendente (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>Há pessoas vindo de fora da cidade</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>Pessoas de Tech &amp; Design envolvidas</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>Pessoas viajando</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>Por formato, sem os itens recusados.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>Fotógrafo ou videomaker contratado</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>São tiradas fotos durante a visita, nas salas e nas experiências.</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>Maquete ou modelo físico</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>Montagem física que as pessoas tocam, movem ou com que brincam.</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>Escolha uma data, descreva a conta e aguarde a aprovação. Depois, imprima um crachá por participante — com QR code e marca de furo para o cordão.</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>Escolha um dia</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>Escolha uma nova data</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>Escolha um novo horário</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>Escolha uma sala para ver os horários livres de hoje.</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>Escolha um horário</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>Escolha um dia disponível para continuar</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>Escolha pelo menos um dia.</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>Escolha uma opção para continuar</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>Escolha uma opção para continuar. As reservas exigem pelo menos %s dias úteis de antecedência.</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>Escolha o dia e o período.</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>Escolha os horários.</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Chamar no Teams</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>Plataforma (opcional)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>Responda a todas as perguntas</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>Responda a todas as perguntas obrigatórias</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>Responda a estas perguntas para nos ajudar a preparar uma experiência sob medida para você.</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>Responda: %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>Chegue com 15 minutos de antecedência</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>Confirme sua senha</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>Informe uma descrição</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>Informe uma nova senha</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>Informe um título</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>Informe sua senha atual</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>Preencha todos os campos obrigatórios</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>Reagende esta reserva para outra data/horário.</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>Revise esta reserva e faça as alterações necessárias.</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>Selecione uma vertical</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>Selecione um tipo de engajamento</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>Selecione uma opção para: %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>Selecione pelo menos uma opção para: %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>Selecione pelo menos um público-alvo</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>Selecione o tipo de organização</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>Defina uma nova senha para continuar</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>Especifique o tipo de organização</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>Especifique o tipo</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>Cargo (exibido no crachá)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>Preparação do Intercâmbio (dia seguinte)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>Preparação do Intercâmbio (tarde do mesmo dia)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>Apresente este crachá na recepção</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>Apresentador definido para cada peça</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>Pré-visualização indisponível</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>Data anterior</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>Horário anterior</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>Crachá anterior</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Semana anterior</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>Definir preço deste item</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>Imprimir todos (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>Imprimir crachá</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>Imprimir crachá do solicitante</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>Imprimir agora</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>Material impresso pronto</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>Objeto impresso, cortado ou impresso em 3D para segurar na mão.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>Declaração do problema</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>Declaração do problema escrita</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>Declaração do problema, validação do engajamento e resultados.</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>Peça produzida: case, teaser ou aftermovie.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Configurações do perfil</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>Perfil atualizado com sucesso!</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>Proposta</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>Informe os dados da organização e do solicitante</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Finalidade</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>Finalidade (opcional)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>Conta QARN</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN: %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Questionário</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>Respostas do questionário</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>Questionário preenchido</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>Reunião rápida, workshop…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>Tour rápido ou experiência de dia inteiro</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>Cotado</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>Avalie cada equipe separadamente — assim o feedback chega a quem pode agir.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>Prontidão</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>Prontos para correr</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>Pronto · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>Disponibilidade em tempo real, notificações instantâneas e
agendamento inteligente com tecnologia de ponta.</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>Motivo (opcional)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>Histórico recente</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Recepção</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>Recepção e crachás alinhados</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>Ensaiado de ponta a ponta</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>Recusar usuário</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>Recusar a solicitação de acesso de %s? A conta será mantida — a pessoa verá o motivo e poderá solicitar novamente.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Recusada</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Estágio do relacionamento</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>Solte para cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>Conversa de renovação, o CIO vai participar.</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>Fornecedor de locação</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>Alugar ou contratar de fora leva mais tempo.</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>Reabrir a lista</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Repita a senha</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>Solicitar edição</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>Solicitar reagendamento</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>Solicitar acesso</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>Solicitar acesso novamente</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Falha na solicitação</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Solicitação enviada</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>Solicitação enviada novamente.</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>Peça ao usuário que faça alterações nesta reserva.</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>Peça ao usuário que reagende esta reserva para outra data/horário.</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>Solicite.
Aprove.
Entre.</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>Solicitado por %s — alinhe os detalhes com essa pessoa no Teams.</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>Experiências solicitadas</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>Dados do solicitante</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>Solicitando acesso como %s</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Solicitações</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>Solicitações e quantas foram aprovadas.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>Reagendar</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>Reagendamento necessário</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>Reagendamento solicitado</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>Reagendamento solicitado</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>Reagendamento solicitado com sucesso</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>Reagendada</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Redefinir senha</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>Redefinir a senha de %s</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Resolvido</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Recurso</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>Devolva o crachá na saída</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>Confira os dois lados antes de imprimir</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>Retrabalho</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>Aluguel de robô, 4 pessoas viajando…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>Perfis de %s</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>Perfis atualizados com sucesso!</translation>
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
        <translation>O ID da reserva de sala é obrigatório</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>Informações da sala</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>Reserva de sala aprovada</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>Reserva de sala cancelada</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>Reserva de sala não encontrada</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>Reserva de sala reagendada</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>Reserva de sala atualizada</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>Reservas de salas</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>As reservas de salas estão disponíveis de segunda a sexta</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>Uso das salas</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>Salas em uso</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>Salas hoje</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Salvar progresso</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>O login salvo expirou. Digite sua senha mais uma vez.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Data e horário</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>Calculando a pontuação…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>Pesquisar GIFs</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>Pesquisar por descrição...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>Pesquisar conversas...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>Pesquisar nesta página</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>Selecione o tipo de engajamento</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Selecione o período</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>Selecione o público-alvo</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>Selecione o tipo de visita</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>Selecione uma conversa para começar</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Selecione uma data</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>Selecione um chamado para ver a conversa</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>Selecione o público-alvo</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>Selecione a vertical</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Enviar mensagem</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>Enviar proposta ao QARN</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>Enviar avaliação</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>Enviada em %s</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>Enviada ao QARN</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>Erro no servidor (%s). Tente novamente.</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>O servidor retornou uma resposta inválida.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Definir senha</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>Defina início e fim</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Montagem</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>Montagem + desmontagem</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>Compartilhar reserva</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>Exibindo %s de %s registros</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>Exibido para a pessoa</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>Entrar com sua digital?</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>Aprovar por esta área</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>Saindo...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>Excluindo conta...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>Progresso das assinaturas</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>Assinado</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simples</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>Simplifique o
agendamento do seu escritório</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>Tradução simultânea providenciada</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>Desde %s · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>Recursos inteligentes
para equipes modernas</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>Algumas reservas não puderam ser exibidas.</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>Alguns momentos são filmados, e você pode ser convidado a gravar um breve depoimento.</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>Alguém solicita</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>Algo precisa ser construído ou prototipado</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>Algo deu errado do nosso lado. Tente novamente em breve.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Algo deu errado. Tente novamente.</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>Sistema de som verificado</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>Uso dos espaços</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>Espaços reservados no sistema</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>Espaços, hospitalidade, logística, materiais e financiamento.</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>Especifique o tipo de organização</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>Stakeholders mapeados</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Horário de início</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>Comece por um dia sugerido e ajuste — uma tela vazia costuma continuar vazia.</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Horário de início</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>Horário de início escolhido.</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Começa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>Status atualizado para %s</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>Fique nos boxes</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>Etapa %s de %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>Falta verificar: %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>Falta verificar: %s e mais %s</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>Falta preencher: %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>Reunião estratégica com a alta diretoria. Apresentar cases de transformação digital.</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>Sua versão do app está desatualizada e não é mais suportada.</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>Enviar reserva</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>Enviar chamado</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>Métricas de sucesso acordadas</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>Soma das estimativas das equipes e dos preços confirmados pelo Marketing — itens fora da proposta não contam.</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>Fornecedor ou parceiro</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>Fornecedor ou local de estoque</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Chamado de suporte</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>Chamados de suporte</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>Chamado de suporte</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>Deslize para navegar • Faça pinça para ampliar • Toque para ocultar</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>Perfil alterado para %s</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>Escritório de São Paulo</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>Mesas a alugar</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>Levando você à sua reserva…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Público-alvo</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>Público-alvo *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>Estimativa da equipe</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>Desempenho das equipes e NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>O Teams não abriu. E-mails copiados.</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>Desmontagem</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>Desmontagem do Intercâmbio (dia anterior)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>Desmontagem do Intercâmbio (manhã do mesmo dia)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>Tech &amp; Design</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design, Marketing e Negócios, lado a lado.</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>Foco tecnológico</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>Informe qual cliente você avaliou.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Arquivo de texto</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>Obrigado pelo feedback</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>A conta que financia este evento.</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>A avaliação recomenda um deles. Você pode escolher qualquer um dos três.</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>O bloco termina antes de começar.</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>A lista do orçamento está vazia.</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>O cliente vai compartilhar dados para trabalharmos</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>Os números do próprio cliente transformados em uma história visual.</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>O código expirou.</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>A data mudou</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>A data está confirmada</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>O fim precisa ser depois do início.</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>A tela exata do relógio, ao vivo. Arraste para rolar, toque para atualizar.</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>O fluxo</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>O período em resumo</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>A surpresa personalizada que as pessoas contam aos outros.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>A programação</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>A fila, e a rapidez com que anda.</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>O mesmo evento pode acontecer em dias não consecutivos.</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>A plataforma de agendamento que Client Partners e BRMs usam para planejar engajamentos, reservar o espaço e garantir a entrada de cada visitante.</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>O servidor não confirmou a nova conta.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>O servidor demorou demais para responder. Tente novamente.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>O servidor demorou demais para responder. Sua alteração pode ter sido salva: confira antes de tentar de novo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>A resposta do servidor não chegou, e a alteração não está lá: ela não foi salva. Tente de novo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>A resposta do servidor não chegou, então isto pode ter sido salvo. %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>A resposta do servidor não chegou, então isto pode ter sido salvo. Confira antes de tentar de novo.</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>A resposta do servidor é grande demais.</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>O espaço</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>O ticket não foi enviado: tente de novo os arquivos que falharam ou remova-os.</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>O relógio terá o mesmo acesso que esta conta.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>Então não podemos emitir seu crachá aqui</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>Há um negócio em jogo</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>Pediram para ver algo interativo com os próprios dados.</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>Essas pessoas também assinam aqui: cada uma abre este evento em Minha área e assina por si.</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>Espaço de Ideação</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>Este cliente ainda não pode ser agendado. Trabalhe primeiro as lacunas acima.</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>Este evento foi adicionado pelo Orvo Desk.</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>Este convite não está mais disponível.</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>Este link de convite não é mais válido.</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>É a primeira vez do cliente aqui</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>Este é o seu crachá de acesso para %s. Apresente-o na recepção — impresso ou no celular.</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Esta lista</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>Este material pode ser usado para mostrar o que acontece na Orvo, interna e publicamente.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>Esta pergunta é obrigatória</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>Este ticket foi fechado antes de sua mensagem ser enviada: ela não pode mais ser enviada aqui.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>Isso vai bloquear %s dia(s)</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>Isso vai encerrar a conversa. O status do chamado mudará para &quot;%s&quot;.</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>Isso vai excluir permanentemente sua conta e todos os dados associados. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>O ID do chamado é obrigatório</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>Código do chamado copiado</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>Chamado aberto com sucesso!</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>Chamado não encontrado</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Chamados</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>Chamados por categoria.</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>Chamados por prioridade.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>Tempo de resolução</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>Muitas tentativas. Entre com sua senha.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>Muitas tentativas. Aguarde um momento e tente novamente.</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>Top 6 neste período.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>Total no período</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>Viagens reservadas (voos)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>Tipo (outro)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>Digite DELETE para confirmar</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>Digite um comando ou pesquise…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>Digite os seis caracteres exibidos no relógio.</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>Digitando...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>EM ANÁLISE</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>Não foi possível abrir o link de download neste dispositivo</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Não autorizado</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>Em análise</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>Em análise</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>Clientes únicos</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Preço unitário</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>Tipo de painel desconhecido: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>As alterações não salvas da sua última visita foram restauradas.</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>Atualizar avaliação</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atualizada</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>Falha no envio: %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Usar biometria</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Usado</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>Usuário aprovado com sucesso!</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>Usuário criado com sucesso!</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>Usuário excluído com sucesso!</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>O nome de usuário é obrigatório</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuários</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>VISUALIZANDO COMO</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>INSTRUÇÕES PARA O VISITANTE</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>Válido para a data e o horário indicados</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validação</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Veredictos</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>Versão atual:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>Versão mínima:</translation>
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
        <source>View Details</source>
        <translation>Ver detalhes</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>Ver como %s</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>Visualizando como %s</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Visita</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>Detalhes da visita</translation>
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
        <translation>Visitas, eventos e reservas de salas.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Mensagem de voz</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>Aguardando admin</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>Aguardando usuário</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>Aguardando o administrador</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>Aguardando o suporte</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Aguardando o usuário</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>Aguardando você</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>Aguardando cotação</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>Aguardando aprovação.</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>Aguardando o solicitante</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>Aguardando você</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>Aguardando o suporte</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>Aguardando você</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>Reservas avulsas são feitas apenas pela conta do quiosque.</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>Relógio conectado</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>Sinalização e orientação instaladas</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>Não encontramos o que você estava procurando.</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>Precisamos da sua autorização para usar sua imagem.</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>Salvamos %s. Assim que um gestor aprovar, você poderá entrar com este usuário — não há um segundo formulário para preencher. Você definirá sua senha no primeiro acesso.</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Pré-visualização do Wear OS</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>Aplicação web</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>Que bom ter você de volta.</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Boas-vindas ao Orvo Desk</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>Olá, %s.</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>Quanto custa cada formato, e qual sala está saturada.</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>O que os clientes querem atingir.</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>O que você espera aprender ou alcançar?</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>Do que você precisa?</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>O que cada equipe precisa, com preços definidos pelo Marketing. Você decide o que entra.</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>O que acontece na Orvo</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>O que acontece aqui?</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>Qual é o meu usuário?</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>Qual é o contexto de negócio e o que o cliente quer decidir?</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>Qual é o assunto da reunião?</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>Qual é o seu usuário corporativo?</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>O que as pessoas relatam</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>O que o client partner pediu</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>O que foi feito? (opcional)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>O que funcionou, o que melhorar…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>O que você gostaria que eles construíssem ou apresentassem?</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>O que você gostaria de reservar?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>Onde os clientes ficam aquém</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>De onde vem cada item</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>Situação das solicitações</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>Por quais frentes %s assina?</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>Quais frentes o cliente quer atacar?</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>Quais salas</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>Quem aprova o gasto</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>Quem volta. Top 10.</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>Quem faz o quê</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>Quem está reservando?</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>Quem está construindo</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>Quem vem?</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>Quem está solicitando e para qual organização.</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Rede Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Senha do Wi-Fi</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>Com parceiro</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>Com a assinatura de todos os polos, a reserva é aprovada e os dias são bloqueados no calendário.</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>Retirar minha aprovação</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>Sem e-mail, esta é a única explicação que a pessoa recebe.</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Documento do Word</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>Senha incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>SUA VISITA À ORVO</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>Sim, excluir minha conta</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>Você recebeu um convite</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>Você ainda não tem uma área atribuída.</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>Você perguntou, aguardando resposta</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>Você não pode excluir sua própria conta</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>Você não tem permissão para isso.</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>Você tem uma solicitação não concluída para %s. Suas respostas foram mantidas.</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>Você tem uma solicitação não concluída. Suas respostas foram mantidas.</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>Há alterações não salvas neste formulário de reserva. Se sair agora, seu progresso será perdido.</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>Você vê apenas o que pertence à sua área e pode pedir ao solicitante o que estiver faltando.</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>Você a usará para entrar assim que um gestor aprovar sua solicitação. Pelo menos 8 caracteres, com letras maiúsculas e minúsculas, um número e um símbolo.</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>Você está em dia!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>Sua conta foi criada com sucesso. Um administrador vai analisar e aprovar seu acesso em breve.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Sua conta foi excluída.</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>Sua conta ainda aguarda aprovação. Entre em contato com o administrador.</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>Sua resposta...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>Suas reservas aparecerão aqui</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>Seu usuário corporativo e sua senha.</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Seu dia na tela do Wear OS</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>Seu ticket anterior &quot;%s&quot; foi criado: ele está nos seus tickets.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>Seu polo no fluxo de aprovação. Assine ou peça ao solicitante o que estiver faltando.</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>Sua avaliação foi salva</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>Sua sessão expirou. Entre novamente.</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>Sua assinatura foi registrada</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>Sua assinatura foi retirada</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>Seu usuário</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>Sua visita continua confirmada. Fale com a equipe da Orvo quando chegar, e ela vai resolver seu acesso e o que pode ser gravado.</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>Seu relógio está entrando agora.</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>clientes</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>ex.: %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>em %s dias</translation>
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
        <translation>sem avaliações</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>de 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>salas reservadas hoje</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>até %s</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>visitas esta semana</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ para mover · Enter para abrir · Esc para fechar</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ Adicionado ao calendário</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 Tipo: %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 Visita %s</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 Setor: %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 Participantes previstos: %s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 Local: Orvo Innovation Hub, São Paulo</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Página não encontrada</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>Projeto interno</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Dispositivo Linux</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>Nenhum dado de notificações recebido</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>Não foi possível ativar o login por biometria.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>Não foi possível abrir a página de download. Copie o endereço e abra-o no navegador:</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>Nenhum endereço de download foi informado.</translation>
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
        <translation>Bancos, serviços financeiros e seguros</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>Varejo e bens de consumo</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>Varejo e bens de consumo embalados</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>Ciências da vida e saúde</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>Farmacêuticas, dispositivos médicos, prestadores e operadoras</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>Manufatura</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>Industrial, automotiva, aeroespacial e de processos</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>Alta tecnologia</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>Software, semicondutores e plataformas</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>Comunicações, mídia e serviços de informação</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>Energia, recursos naturais e utilidades</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>Viagens e hotelaria</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>Companhias aéreas, hotéis, turismo e transporte</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>Serviços públicos</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>Governo, educação e instituições públicas</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>Serviços empresariais</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>Serviços profissionais, de consultoria e B2B</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>Não listado acima — você pode digitar o seu</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>Sua solicitação foi enviada, mas a resposta não chegou, então a reserva pode ter sido criada. Confira suas reservas antes de enviá-la de novo.</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>Sua solicitação foi enviada. Você a encontrará em suas reservas.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Editada</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>Resposta à edição</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>Número de participantes</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>Vertical (opcional)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>Continuar de onde parou?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit, Intercâmbio de Inovação ou Hackathon</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Uma palestra, reunião geral ou cerimônia na Orvo</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>Não foi possível usar o chaveiro do sistema. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>Protótipo de software sob medida</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>Experiência imersiva</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>Demonstração ao vivo de produto</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>Vídeo ou filme</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>Apresentação ou deck</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>Agente ou assistente de IA</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>Instalação interativa</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>Workshop prático</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>Identidade visual do evento</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>Momento de encantamento do cliente</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>Falta %s caractere</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>Faltam %s caracteres</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>Cancelado em %s</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>Recusado em %s</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>Pedido de alteração do gestor</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>O gestor pediu nova data</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>Motivo da recusa</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>ENGAJAMENTO · EDIÇÃO</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>Data passada</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>APROVADO</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Lotado</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Passado</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>Muito cedo</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>Nenhum período está aberto neste dia.</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 crachá</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>Uma reserva aceita no máximo %s participantes. Remova %s para continuar.</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>Algumas perguntas não puderam ser exibidas por esta versão do app e foram omitidas: %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>O questionário chegou num formato que este app não consegue ler.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>Reserva copiada para a área de transferência</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>Crachá copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>As reservas confirmadas de %s aparecerão aqui</translation>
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
        <translation>Expandir menu</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Recolher menu</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>Ainda não está pronto para a Orvo</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>O Cliente ainda não precisa de um engajamento Orvo ou ainda não está preparado para ele. Antes de entrar na pista, o Client Partner deve ajudar a refinar o problema, garantir patrocínio executivo, alinhar expectativas e criar espaço suficiente para a exploração.</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>Conduza uma conversa de enquadramento do problema antes de propor um engajamento.</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>Identifique o executivo responsável e a decisão que ele precisa tomar.</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>Use uma breve sessão de inspiração para aumentar a abertura e reduzir cedo demais a exigência de um escopo fixo.</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>Uma volta rápida</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Skimwalk recomendado</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>Há potencial, mas a oportunidade ainda precisa de mais tração ou clareza antes de uma corrida completa. Um Skimwalk com casos verticais e capacidades horizontais pode ajudar a qualificar o Cliente e determinar se ele está pronto para o grid de largada.</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>Agende um Skimwalk com casos verticais próximos ao desafio do Cliente.</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>Use a visita para testar o patrocínio e o apetite por exploração.</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>Combinem o que precisaria ser verdade para avançar para uma corrida completa.</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>Hora de correr</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>O Cliente tem forte aderência a um Innovation Exchange. É uma corrida de 8 semanas feita para transformar o desafio em hipóteses priorizadas, protótipos e caminhos baseados em evidências rumo a uma solução.</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>Reserve a janela de 8 semanas e os checkpoints executivos.</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>Escrevam juntos a declaração do desafio antes do primeiro dia.</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>Nomeie a decisão que o Cliente quer tomar ao final.</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>Construa uma temporada vencedora</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>Planejamento Estratégico</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>O Cliente não está pronto apenas para uma corrida. Ele mostra aderência máxima para um campeonato: patrocínio forte, abertura, tempo e ambição para construir uma carta estratégica capaz de gerar várias corridas Orvo ao longo do tempo.</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>Estruture uma agenda executiva em torno de temas e ambições estratégicas.</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>Mapeie várias corridas possíveis e priorize-as por valor, viabilidade e urgência.</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>Converta a carta estratégica em um roteiro de experimentos, decisões e futuros engajamentos.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>Como o Cliente enxerga o problema?</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>Quanto mais aberto o problema, maior a aderência para descoberta exploratória, ideação e construção da solução.</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>O Cliente já tem uma solução em mente e busca apenas validação.</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>O Cliente tem uma solução preferida e está aberto apenas a ajustes limitados.</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>O Cliente entende o problema, mas ainda avalia alguns caminhos alternativos.</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>O Cliente entende claramente o espaço de oportunidade, mas quer explorar diferentes abordagens de solução.</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>O problema continua em grande parte indefinido, sem uma visão clara da metodologia ou da tecnologia necessária para resolvê-lo.</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>Patrocínio</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>Existe patrocínio executivo genuíno?</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>A Orvo precisa de mandato executivo para converter hipóteses em decisões após o engajamento.</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>Iniciativa isolada, sem mandato para conduzir decisões depois. Sem envolvimento do C-level.</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>Há interesse de uma área de negócio, mas nenhum patrocinador executivo identificado.</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>Existe um patrocinador executivo, mas ele participa apenas ocasionalmente.</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>Um executivo sênior acompanha ativamente a iniciativa e ajuda a remover barreiras relevantes.</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>Um executivo C-level está engajado, presente e tem autoridade de decisão sobre o domínio.</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>Ambiguidade</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>Qual é a tolerância do Cliente à ambiguidade?</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>A aderência aumenta quando o Cliente entende que o resultado pode ser um aprendizado testável, e não um escopo fixo.</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>Espera uma entrega totalmente definida, incluindo escopo, cronograma e preço ao final do engajamento.</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>Aceita uma exploração limitada, mas ainda espera previsibilidade quase total.</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>Aberto a hipóteses, desde que haja um caminho claro para priorização e tomada de decisão.</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>Valoriza protótipos e aprendizado, mesmo quando uma resposta definitiva não está disponível de imediato.</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>Sente-se confortável em sair do engajamento com hipóteses e protótipos prontos para teste.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>Como é o cronograma?</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>A pista exige espaço. Um cronograma mais folgado aumenta as chances de percorrer um ciclo completo com qualidade.</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>Altamente urgente. O problema já deveria ter sido resolvido.</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>Tempo muito limitado; o Cliente busca uma resposta imediata.</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>Existe algum tempo, mas há uma pressão significativa de curto prazo.</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>Prazo razoável para descoberta, alinhamento e prototipagem inicial.</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>O cronograma comporta um ciclo Orvo completo, de no mínimo 8 semanas.</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>Quão aberto o Cliente está a novas possibilidades?</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>A Orvo gera mais valor quando o Cliente está disposto a descobrir novas perguntas, e não apenas confirmar crenças existentes.</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>Precisa confirmar crenças existentes ou validar uma implementação solicitada pela matriz.</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>Aberto a pequenas variações, desde que não mudem significativamente o pedido original.</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>Disposto a questionar algumas premissas e comparar alternativas.</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>Demonstra curiosidade por novos problemas, modelos e oportunidades.</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>Aberto a descobrir problemas e soluções totalmente novos, além do contexto original.</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>Faça perguntas de descoberta que separem a dor do negócio da solução solicitada.</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>Mapeie quem é dono do resultado de negócio, não apenas quem é dono da solicitação do projeto.</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>Posicione a Orvo como uma forma de reduzir a incerteza antes de comprometer um grande investimento.</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>Verifique o que está definindo o prazo — um evento real ou um hábito de urgência.</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>Traga um exemplo de outro setor para ampliar a visão antes de afunilá-la.</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>Caminho Orvo recomendado</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>Notas por dimensão</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>Próximos passos</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>Orientações para a próxima conversa</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>Responder novamente</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc: voltar</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc ou um toque de dois segundos: sair</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>Sair desta tela?</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>A tela volta para as páginas de boas-vindas.</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>Nome completo do participante</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI (Bancos, Serviços Financeiros e Seguros)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT (Comunicações, Mídia e Tecnologia)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU (Energia, Recursos e Serviços Públicos)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>Cargo ou função</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>Cargo (opcional)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>Papel (opcional)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>ex.: tomador de decisão, influenciador</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>Ainda sem código de crachá</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Imprimir todos</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Baixar todos</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>Sugerir um dia</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>Publicar e reservar as salas</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>Compartilhar o convite</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>Substituir a agenda?</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>Os blocos atuais são removidos e as salas que eles haviam reservado são liberadas.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>Uma empresa em rápido crescimento modernizando suas operações centrais.</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>Uma organização líder de mercado com uma forte agenda de inovação.</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>Uma instituição tradicional iniciando uma ampla transformação digital.</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>Alinhar a liderança em torno de um roteiro conjunto de inovação.</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>All Hands, Formatura, Tech Talk…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>Líderes de negócio</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>C-Level</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Nome do evento</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>Explorar soluções de IA e nuvem para a próxima onda de crescimento.</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>Equipe de inovação</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>Conversa de renovação, o CIO vai participar.</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>Ver demos funcionais construídas sobre seus próprios dados e processos.</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>Equipe técnica</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>Líderes de tecnologia</translation>
    </message>
    <message>
        <source>you</source>
        <translation>você</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>IA física</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>Robótica e IA atuando no mundo físico.</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>Visão computacional</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>Leitura de imagens e vídeo: inspeção, contagem, segurança.</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>IA para dados e atendimento</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>Assistentes, agentes e decisões sobre os dados do cliente.</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>IoT e operações conectadas</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>Sensores, telemetria e reação ao que o campo informa.</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>Gêmeo digital</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>Um modelo vivo de uma planta, produto ou processo para simular.</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — RA, RV e RM</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>Treinamento, manutenção guiada e tours imersivos.</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>Cibersegurança</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>Detecção de ameaças, zero trust, operações de segurança.</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>Criptografia pós-quântica (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>Migração segura contra computação quântica para chaves, certificados e dados.</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP e núcleo corporativo</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>Jornadas S/4HANA, clean core e processos corporativos.</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>Nuvem e plataformas</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>Migração, landing zones e engenharia de plataforma.</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>Dados e analytics</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>Plataformas de dados, governança e painéis de decisão.</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>Cliente atual</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>Instituição governamental</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>Potencial cliente</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>ACESSIBILIDADE</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Reduzir movimento</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>Animações e transições terminam de imediato</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>Deslize para ver os %s crachás</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>Abrir todos os crachás</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>Não enviado: este chamado está encerrado</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>Envio cancelado: o chamado não foi enviado</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>Seu login não será lembrado: o chaveiro do sistema não o guardou. Na próxima vez, entre novamente.</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>A conexão caiu antes de o servidor responder. Sua alteração pode não ter sido salva: verifique antes de tentar novamente.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Alterar foto</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>Não foi possível anexar de novo: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>Tipo de arquivo não aceito: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>No máximo %s caracteres</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>Seu ticket pode ter sido criado, mas a resposta se perdeu. Verifique seus tickets antes de enviá-lo novamente.</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>O ticket não foi criado. Você pode enviá-lo novamente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>Não foi possível atualizar a conversa: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>Não foi possível atualizar a lista: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>A conta existe</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>A resposta à criação de %s se perdeu, mas a conta foi criada. A senha de uso único não pode ser mostrada: redefina a senha para definir uma e repassá-la.</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>A conta %s não foi criada. Você pode criá-la novamente.</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>Preparando o microfone…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>A mensagem de voz não foi gravada corretamente e não foi enviada. Grave-a novamente.</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>A janela abriu na primeira página: --open precisa de um endereço, por exemplo --open /kiosk</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>A janela abriu na primeira página: --open aceita um endereço de no máximo %s caracteres; o informado tem %s</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>A janela abriu na primeira página: --open aceita um endereço deste programa que comece com &quot;/&quot;, por exemplo /kiosk</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>Reserva não confirmada</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>O servidor não respondeu, então a reserva pode ter sido feita. Confira os horários da sala antes de reservar novamente.</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>O servidor não respondeu, e a sala não foi reservada. Você pode reservá-la novamente.</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>Não reservada</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>Não confirmada: confira a sala</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>A conta %s existe, mas estes perfis não foram definidos: %s. Defina-os em Gerenciar perfis.</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>A conta %s existe, mas estes perfis podem não ter sido definidos: %s. Confira-os em Gerenciar perfis.</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>A conta %s existe: sua tentativa anterior a criou. Encontre-a na lista para redefinir a senha.</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>Abra a reserva e confira as informações dela antes de editá-la de novo.</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>Confira sua avaliação da área antes de avaliá-la de novo.</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>Salve de novo para continuar: no pior caso, a avaliação fica guardada duas vezes.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>A resposta do servidor não chegou, então ainda não há link para compartilhar. Compartilhe de novo: pedir outra vez não causa problema.</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>Tente a alteração de novo: se sua senha atual for recusada, a nova foi salva.</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>Defina de novo: a mesma senha nova não causa problema.</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>Tente entrar de novo mais tarde: se sua conta não existir mais, ela foi excluída.</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>Tente entrar com este nome de usuário e senha: se o pedido foi enviado, você verá que ele aguarda aprovação.</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>Confira a situação antes de pedir de novo.</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>Confira na sua conta qual perfil está ativo antes de trocar de novo.</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>A resposta do servidor para %s não chegou, então o arquivo ainda não está anexado. Envie de novo: o chamado mostra cada arquivo uma vez só.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>Não foi possível carregar os dados do painel. Verifique sua conexão e tente novamente.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Conversa</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>Não enviada. Enviar de novo</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>Reproduzir mensagem de voz, %s de %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>Pausar mensagem de voz, %s de %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>Preparando mensagem de voz, %s de %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>Baixar %s</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>Abrir imagem %s</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>Abrir vídeo %s</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>Abrir áudio %s</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>Abrir arquivo %s</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Uma mensagem de voz ainda está sendo enviada. Se você sair agora, ela não será enviada.</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Um arquivo ainda está sendo enviado. Se você sair agora, ele não será enviado.</translation>
    </message>
</context>
</TS>