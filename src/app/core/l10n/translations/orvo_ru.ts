<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
        <translation>%s Б</translation>
    </message>
    <message>
        <source>%s GB</source>
        <translation>%s ГБ</translation>
    </message>
    <message>
        <source>%s KB</source>
        <translation>%s КБ</translation>
    </message>
    <message>
        <source>%s MB</source>
        <translation>%s МБ</translation>
    </message>
    <message>
        <source>%s attendees</source>
        <translation>Участников: %s</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>Бейджей: %s</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>Превышение лимита: %s симв.</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>Создано: %s, не удалось: %s — зал уже занят.</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s дн.</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>%s за шт.</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>В программе: %s</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>Позиций без оценки стоимости: %s.</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s мин</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>Нужен внешний партнёр: %s</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>Без ответа: %s</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>Новых: %s</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>Новых уведомлений: %s</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s из %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s из %s позиций</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>Согласовано: %s из %s</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>Подписано: %s из %s · ожидаем: %s</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s из 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>Открыто: %s</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>Человек: %s</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>Промоутеры: %s · нейтральные: %s · критики: %s</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>%s оценка</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>Оценок: %s</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>Перенесено: %s</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>Решено: %s</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>Создано бронирований залов: %s.</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>Залов: %s</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>Монтаж: %s</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>Свободных слотов сегодня: %s</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>Визитов: %s</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>Ожидают: %s</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>Ожидают оценки стоимости: %s</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>Без зала: %s</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>Использовано %s%</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>Пришли %s%% из %s</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s, нам нужно ваше разрешение на использование вашего изображения.</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s дн.</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>%s дн. назад</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%s ч</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%s ч %s мин</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>%s ч назад</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>Свободно %s ч</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s мин</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>%s мин назад</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>Ещё +%s</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>1 новое уведомление</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. Какие основные технологические направления вы хотите изучить?</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. Каковы ваши ключевые бизнес-задачи или приоритетные направления?</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. Кто будет присутствовать и каковы их роли?</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. Какие конкретные проблемы вы хотите решить?</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. Что вы надеетесь получить от этой встречи?</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>Блок должен длиться не менее 15 минут.</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>Бронирование одобряется только после того, как все направления ниже его согласуют.</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>Клиентский партнёр бронирует дату и указывает, что ему нужно от каждого направления.</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>Разговорное или агентное демо в сфере клиента.</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>Несколько вопросов, чтобы мы могли подготовить программу под вас.</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>Менеджер должен одобрить ваш доступ. Вы получите уведомление сразу после этого — приложение можно закрыть.</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>Менеджер рассматривает каждый запрос. Вы сможете войти сразу после одобрения с выбранным паролем.</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>Менеджер рассмотрит запрос. После одобрения войдите с этим логином и задайте пароль при первом входе.</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>Утро
или целая
неделя.</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>После создания будет сгенерирован и показан одноразовый пароль — передайте его, позже восстановить его нельзя.</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>Рабочий прототип, созданный под задачу этого клиента.</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>ПРОПУСК</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>ДОСТУП РАЗРЕШЁН</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>Пропуска</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>Информация о доступе</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>Мгновенный доступ из любого браузера</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>Запрос доступа отклонён</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>Счёт / направление, которое финансирует мероприятие</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>Учётная запись создана!</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>Ответственный за клиента</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>Добавить участника</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>Добавить ещё (%s/6)</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>Добавить день</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>Добавьте строчную букву</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>Добавьте цифру</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>Добавьте символ (@ $ ! % * ? &amp; #)</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>Добавьте заглавную букву</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>Добавить ещё участника</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>Добавить ещё день</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Добавить блок</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>Добавьте сведения об участниках визита (необязательно)</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>Указать цену</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>Добавьте участников визита — здесь появятся их бейджи, готовые к печати.</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Добавить в календарь</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>Добавить в свой календарь</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>Дополнительные примечания</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Администратор</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенный</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>После обеда</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>Программа и залы</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>Agile-пространство</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>Agile-пространство, брифинг-зал, конференц-зал и пространство для размышлений — можно бронировать отдельно, с тем же порядком одобрения, что и у полноценного взаимодействия.</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>Agile-пространство, брифинг-зал, конференц-зал или пространство для размышлений</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>Согласовано с клиентом</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Оповещения</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>Все согласования (%s) получены.</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>Все действия</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>Все ресурсы</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>Всё просмотрено!</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Весь день</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Все дни</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>Все направления согласовали</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>За всё время · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>Уже есть доступ? Войти</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>Администратор может добавить вас в направление «Технологии и дизайн», «Маркетинг» или «Бизнес».</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>Участвует спонсор из руководства</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>Существующий продукт вживую, адаптированный под аудиторию.</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>Ответьте на вопросы, чтобы помочь нам подготовиться</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>Подписать может любой сотрудник направления. Нужны три подписи — по одной от каждого направления.</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>Что им следует знать о зале, гостях или приёме?</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>Всё, что следует знать команде…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple, Outlook для ПК и другие</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>Направления согласования</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Одобрить</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>Одобрить %s (%s)</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>Одобрить бронирование</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>Одобрить пользователя</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>Подтвердите код, показанный на часах Wear OS</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>Одобрить это бронирование?</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>Одобрено</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>Одобряется только после согласования всеми направлениями.</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>Одобрено, но направление не назначено: %s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>Архив переписок</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>Вы действительно хотите отменить это бронирование? Это действие необратимо.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>Вы действительно хотите удалить %s? Это действие необратимо.</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>Направления успешно обновлены!</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>Около 40 человек, включая обед.</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>Время прибытия, водители, особые потребности</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>Запросить новую дату</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>Запросить новое время</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>Попросите пригласившего вас человека прислать новую ссылку.</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>Запросить исправление</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>Оценено %s</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>Оценено, забронировано, одобрено.</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>Оценки, ставшие бронированием</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>Назначить роли</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>Не менее %s символов</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>Не менее 2 символов</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>Не менее 8 символов</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>Выберите хотя бы одну роль.</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>Прикрепить файл</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>Приложить одобрение руководителя</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>Вложения (%s)</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>Вложения (необязательно)</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Участники</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>Участники (%s)</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>Участники (необязательно)</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>Число участников превышает вместимость зала (%s)</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>Обязательное обновление</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>Обновите приложение сейчас, чтобы продолжить работу.</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>Обновите приложение, чтобы продолжить работу.</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>Аудит</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>Доступно сейчас</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>Доступное время</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>Аватар успешно обновлён!</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>Среднее число участников</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Средняя стоимость</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>Средний балл соответствия</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>Среднее по каждому критерию, от 1 до 5.</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>Средний балл, одобренные</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>Средний балл, не одобренные</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>Ср. дней до согласования</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>Вернуться ко входу</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>Назад к вариантам бронирования</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>Вернуться ко входу</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>Бейдж</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>Сумки подготовлены</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>Группа или музыка</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>Баннеры изготовлены</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Основная информация</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>Перед получением бейджа</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>Ошибка биометрического входа: %s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Забронировать</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>Забронировать: %s</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>Забронировать зал</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>Забронировать сейчас</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Забронировано</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>Кем забронировано</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>Сведения о бронировании</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>Требуется ID бронирования</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>Информация о бронировании</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>Бронирование успешно одобрено!</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>Бронирование отменено</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>Бронирование успешно создано!</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>Панель формы бронирования</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>Бронирование не найдено</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>Уведомления о бронированиях</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>Здесь появятся заявки на бронирование</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>Бронирование успешно перенесено! Статус изменён на «На рассмотрении».</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>Бронирование успешно отправлено</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>Бронирование успешно обновлено!</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>Бронирование успешно обновлено! Статус изменён на «На рассмотрении».</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>Бронирование: %s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>Бронирования</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>Краткое описание организации</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>Кратко опишите проблему</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>Брифинг-зал</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>Приводите
своих клиентов
в Orvo.</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Бюджет</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>Бюджет утверждён</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>Цикл бюджета</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>Статьи бюджета</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>Составьте программу дня здесь. При публикации залы бронируются автоматически.</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>Часы пик</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Бизнес</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>По отраслям</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>Будут топ-менеджеры или пресса</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>СКОРО</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>Отменить бронирование</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>Отменить это бронирование. Подходит для одобренных бронирований, которые нужно отменить.</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>Причина отмены</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>Причина отмены (необязательно)</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>Нельзя забронировать прошедшую дату</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>Нельзя забронировать прошедшее время</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Вместимость</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>Вместимость: %s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>Поставщик кейтеринга</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>Стулья в аренду</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>Запрос
изменений</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Изменить пароль</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>Изменить цену</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>Запросов на изменения</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>Изменить статус</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>Проверить снова</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>Выполнено пунктов чек-листа</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>Выберите новую дату</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>Выберите дату</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>Придумайте пароль</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>Выберите зал</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>Выберите визит или инновационный обмен</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>Выберите тип взаимодействия.</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>Выберите формат визита</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>Сбросить фильтры</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>Можно бронировать. Визит в Orvo, инновационный обмен и хакатон доступны — путь выше лишь рекомендация, а не ограничение.</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>Нажмите на доступную дату, чтобы перенести</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>Визиты клиентов, взаимодействия и мероприятия — единая точка входа.</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>Оценено клиентов</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>Закрыть панель</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Закрыто</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>Фуршет</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>Кофе-брейк</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>Скоро</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>Предстоящие</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>Палитра команд</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>Название компании</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>Архив</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>Конференц-зал</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>Подтвердить цену</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>Подтверждено</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>Подтвердил(а): %s</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>Подключить часы</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>Контент загружен и проверен на месте</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>Корпоративная почта</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>Корпоративный логин</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>Затраты и пространство</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>Не удалось забронировать</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>Не удалось экспортировать бейджи: %s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>Не удалось загрузить панель мониторинга.</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>Не удалось загрузить данные для этих фильтров: показаны данные для предыдущих фильтров.</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>Не удалось загрузить этот раздел.</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>Не удалось открыть файл календаря.</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>Не удалось открыть календарь.</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>Не удалось распечатать бейджи: %s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>Не удалось связаться с сервером.</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>Не удалось распознать отпечаток пальца. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>Не удалось сохранить. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>Не удалось установить защищённое соединение. Проверьте дату и время на устройстве или попробуйте другую сеть.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>Не удалось связаться с сервером. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>Создать бронирование</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>Создать приглашение</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>Создать пользователя</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>Создать обращение в поддержку</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создано</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>Создал(а): %s</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>Создание обращения...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Текущий пароль</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>Оцениваемый клиент</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>Момент восторга клиента</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Панель мониторинга</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>Занято дней</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>Дней до решения</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>Дней до предложения</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>Дней до оценки стоимости</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>Статус сделки</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>Сумма сделки (BRL)</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>Укажите, что вам нужно</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>Укажите, что нужно вашей команде, и оценку затрат. Маркетинг подтвердит цены и представит предложение.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Удалить учётную запись</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Удалить учётную запись</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>Продуманный сюжет, а не типовой шаблон.</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>Подробное описание проблемы</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>Подтвердилась ли оценка?</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>Диетические ограничения собраны</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отказаться</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>Отказаться от бронирования?</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>Уникальные клиенты по последнему визиту.</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>Не пытайтесь любой ценой получить более высокий балл на следующей встрече. Используйте пробелы как подсказки.</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>Скачать APK напрямую</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>Скачать файл</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>Скачать PDF</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>Скачать все (%s)</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>Ошибка скачивания: %s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>Скачайте для своей платформы</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>Скачать установщик (.exe)</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>Скачать tar.gz</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>Скачано: %s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>Скачивание %s</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>Скачивание документа...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>Скачивает файл .ics.</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>ВЗАИМОДЕЙСТВИЕ · ДАТА</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>Каждое направление проверяет свою часть</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>Каждое направление проверяет свою часть. Напомните тем, кто ещё не ответил.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>Требуются правки</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>Запрошены правки</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>Изменить бронирование зала</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>Изменить блок</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>Изменить информацию</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>Запрошены правки</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>Запрос на правки отправлен</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>Усилия — по данным системы, качество — по оценкам после мероприятия.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>Эл. почта (необязательно)</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>Укажите эл. почту</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>Эл. почта*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Эмодзи</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Табельный номер</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>Укажите табельный номер</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Время окончания</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>Время окончания должно быть позже времени начала</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Окончание</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Взаимодействие</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>Сведения о взаимодействии</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>Тип взаимодействия</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>Проект проверен</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>Взаимодействия</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>Встречи, мероприятия и бронирования комнат на одной оси.</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>Укажите количество не меньше 1.</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>Введите корректный адрес эл. почты</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>Введите корректную цену.</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>Введите название организации/компании</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>Введите табельный номер</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>Введите полное имя</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>Корпоративное решение</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>Корпоративная система планирования для современных офисов.
Управляйте визитами, бронированием залов и вместимостью
с уведомлениями в реальном времени на всех платформах.</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>Ошибка воспроизведения аудио</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>Ошибка загрузки бронирования</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>Ошибка загрузки бронирований</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>Ошибка при одобрении бронирования: %s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>Ошибка при отмене бронирования: %s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>Ошибка копирования ссылки: %s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>Ошибка создания бронирования: %s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>Ошибка создания обращения: %s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>Ошибка загрузки программы</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>Ошибка загрузки доступности: %s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>Ошибка загрузки черновика: %s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>Ошибка загрузки уведомлений</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>Ошибка загрузки залов</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>Ошибка открытия ссылки для скачивания: %s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>Ошибка выбора файла: %s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>Ошибка запроса правок: %s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>Ошибка запроса переноса: %s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>Ошибка переноса бронирования: %s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>Ошибка отправки GIF: %s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>Ошибка отправки сообщения: %s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>Не удалось поделиться: %s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>Ошибка обновления бронирования: %s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>Ошибка обновления статуса: %s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>Ошибка загрузки файлов: %s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Ошибка: %s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>Ориентировочная стоимость (BRL)</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>Ориентировочная цена за единицу (необязательно)</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Мероприятие</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>Информация о мероприятии и сделке</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Тип мероприятия</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>Мероприятие успешно добавлено в календарь!</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Мероприятие в Orvo</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>День мероприятия</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>Дни мероприятия</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>Укажите название мероприятия</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Мероприятия</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>Мероприятия и бронирования залов рядом.</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>У каждого блока должно быть название.</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>Каждая команда указывает, что ей нужно; вы подтверждаете цены и представляете предложение.</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>Направление закрывается только после того, как его согласуют все сотрудники.</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Всё</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Всё в Orvo</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>Всё в вашей очереди согласовано.</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Таблица Excel</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>Ожидаемые результаты определены</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>Запрошенные форматы.</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>Что нужно создать: прототипы, иммерсив, видео, демо.</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>Что нужно предоставить</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Истекло</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Истекает</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>Истекает через 7 дней</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>Опишите, что нужно исправить...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>Объясните, почему нужен перенос...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>Объясните причину отмены бронирования...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>Внешний партнёр</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>Дополнительные экраны или проекторы</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>Не удалось забронировать зал: %s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>Не удалось скачать аудио</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>Не удалось загрузить PDF: %s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>Не удалось загрузить изображение</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>Не удалось загрузить анкету</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>Не удалось открыть документ: %s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>Не удалось поделиться бронированием</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>Не удалось начать скачивание</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>Не удалось загрузить %s</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>Не удалось загрузить %s: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>Запасной вариант на случай сбоя готов</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>Запрос функции</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>Широкие возможности</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>Отзывы после мероприятия поступают каждому направлению отдельно — каждая команда узнаёт о своей части дня.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>Файл слишком большой. Максимальный размер — %s МБ</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>Тип файла: %s
Размер: %s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>Заполнить для теста</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>Заполнить тестовыми данными</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>Предыдущее голосовое сообщение завершается…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>Голосовое сообщение завершается…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>Первый ответ</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>Пять вопросов перед выбором даты. Цель не в том, чтобы одобрить или отклонить клиента, а в том, чтобы выбрать правильный темп старта.</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>Еда и напитки</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>Четыре зала
с почасовым
бронированием.</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>Свободно весь день</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>Свободно сейчас</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>От первой потребности до предложения.</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>Полное имя (необязательно)</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>Полное имя*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>Финансирование</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>Мебель и оборудование</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>Сувениры в наличии</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>Будет отправлено человеку в виде сообщения.</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Календарь</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>Зелёный — свободно. Оранжевый — до какого времени занято.</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>Сессия с ведущим, где клиент что-то создаёт.</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>Хакатон</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>Хакатон (весь день)</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>Оборудование проверено (аудио, видео, AR)</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>Отель забронирован</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>Доля забронированных часов от рабочего времени.</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>Как заявка становится мероприятием</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>Как сработала каждая команда?</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>Сколько наборов</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>Сколько порций</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>Сколько человек</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>Сколько?</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>Насколько готовы оцениваемые клиенты.</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>Итоги оценки клиентов.</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>Как используется пространство</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>Насколько это срочно</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>Как должно отображаться ваше имя</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>Согласен(на), показать бейдж</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>Предпочту отказаться</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>Изображение должно быть меньше 10 МБ</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>Иммерсивный зал: проекция, звук и взаимодействие.</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>Улучшение</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>В работе</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>На рассмотрении по причине</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>В предложении</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Неактивно</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>Информация изменена</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>Первоначальное предложение каждой команде</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>Инновационный обмен</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>Инновационный обмен (7 ч)</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>Проверка добросовестности проведена</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Внутреннее</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>Внутренние заметки</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>Некорректный адрес эл. почты</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>Некорректное время.</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>Приглашение успешно создано!</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>Ссылка-приглашение скопирована в буфер обмена!</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Приглашения</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>Они никогда не продаются, и вы можете в любой момент попросить нас их удалить.</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>Это первая часть вашего корпоративного адреса эл. почты — всё, что стоит до @.</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>Позиции без цены</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>Дата регистрации: %s</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>Просто отметьте то, что уже известно. Затем каждая команда вместе с вами превратит это в подробный план — цифры и поставщики здесь не нужны.</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Только что</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>Продолжить редактирование</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>Носите бейдж на виду</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>Киоск</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>Планировка определена</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Исключено</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>Только буквы, цифры, точки, дефис и подчёркивание</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>Ссылка скопирована в буфер обмена</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>Загрузить ещё</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>Загрузить ещё</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>Загрузка доступных периодов...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>Местный транспорт организован</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>Логистика</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>Детали логистики</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>Посмотрите программу, прежде чем повторять попытку.</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>Посмотрите согласование отдела, прежде чем повторять попытку.</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>Кто-то другой тем временем сохранил этот список. Теперь в нём видны его изменения вместе с вашими: проверьте и сохраните ещё раз.</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>Посмотрите статус бронирования, прежде чем повторять попытку.</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>Посмотрите бюджет, прежде чем повторять попытку.</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>Это всё-таки было сохранено: бюджет это показывает, и ничего не отправлено повторно.</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>Посмотрите список приглашений, прежде чем отправлять ещё одно.</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>Посмотрите бронирования этой комнаты на тот день, прежде чем бронировать снова.</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>Посмотрите статус обращения, прежде чем менять его снова.</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>Посмотрите данные пользователя, прежде чем повторять попытку.</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>Посмотрите на часы: они войдут в систему, как только код будет принят.</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>Посмотрите свой профиль, прежде чем повторять попытку.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Обед</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>Управление ролями</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Менеджер</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>Отметить все как прочитанные</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Прочитать все</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Маркетинг</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>Окончательную цену подтверждает маркетинг.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Материалы</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>Макс.: %s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>Не более 6 файлов</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>Может понадобиться внешний партнёр или оборудование</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>Сообщение (необязательно)</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Метаданные</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>Мин. 8 символов</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>Не хватает обязательных данных бронирования</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Утро</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>Самые частые</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>Самые востребованные</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>Многодневный совместный хакатон</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>Многодневная инновационная сессия с подготовкой в течение 5 недель</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>Не меньше 1</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>Должен содержать заглавную и строчную буквы, цифру и спецсимвол</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>Моё направление</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>Мои бронирования</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>Моё направление</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>Мои часы</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>ТРЕБУЮТСЯ ПРАВКИ</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>ТРЕБУЕТСЯ ПЕРЕНОС</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>НЕ ОДОБРЕНО</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>СЕЙЧАС</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>NPS и усилия по командам</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Имя не может быть пустым</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>Укажите имя</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>Имя должно содержать не менее 2 символов</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>Имя или команда</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>Название, ключевой визуал и носители для мероприятия.</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>Требуется
перенос</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>Нужен внешний партнёр</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>Требуется уведомление за %s раб. дн. Первая доступная дата: %s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>Нужен внешний партнёр</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>Требуются правки</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>Нужны еда или напитки</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>Нужны печатные материалы или сувениры</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>Требуется перенос</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>Нужно пространство помимо обычных залов</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>Новое бронирование</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>Новое приглашение</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>Новое уведомление</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>Новые запросы</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>Новое обращение</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>Новое обращение</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>Новый пользователь</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>Новый код</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>Новый пароль должен содержать не менее 8 символов</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>Новая заявка</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>Следующий бейдж</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>Следующие шаги запланированы</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>В следующий раз входите одним касанием вместо ввода пароля.</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Следующая неделя</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>Укажите логин</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>Логин должен содержать не менее 2 символов</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>Бронирований пока нет</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>Учётная запись QARN не указана — предложение некому отправить.</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>Ещё нет учётной записи? Запросите доступ</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>Записи журнала не найдены</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>В этом периоде программа не опубликована.</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>Программы пока нет.</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>Данных оценки за этот период пока нет.</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>Участники ещё не добавлены. Нажмите «Добавить участника», чтобы добавить сведения о посетителе.</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>Участники пока не зарегистрированы</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>На эту дату нет свободного времени</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>На этом устройстве не настроена биометрия.</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>В выходные бронирование недоступно</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>Бюджета за этот период нет.</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>Нет связи с сервером. Ваш сеанс и ваша работа сохранены.</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>Переписок пока нет</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>За этот период данных пока нет.</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>Решения пока нет.</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>Нет мероприятий</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>В этом месяце нет мероприятий</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Истории пока нет</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>Нет подключения к интернету. Проверьте Wi-Fi или мобильную передачу данных.</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>Приглашения не найдены</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>Нет микрофона</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>Сегодня свободного времени больше нет</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>Больше уведомлений нет</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Нет уведомлений</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>Оценок после мероприятий пока нет.</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>Ответов на анкету нет</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>Ответов пока нет.</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>Без зала</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>Обращений за этот период нет.</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>Обращений пока нет</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>На эту дату нет доступного времени</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>Пользователи не найдены</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>За этим направлением пока никто не закреплён — попросите администратора назначить сотрудника.</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>Не одобрено</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>Не требуется</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>Не одобрено</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>Ещё не отправлено</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Не указано</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>Пока ничего не указано.</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>Здесь пока ничего нет.</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>За этот период ничего нет.</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>Ничего не найдено.</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>На сегодня ничего не запланировано.</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>Сегодня ничего нет.</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>Нет задач, ожидающих ваших действий.</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>Уведомление удалено</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>Новая версия:</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>Доступна новая версия!</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>Что нового:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>ORVO DESK</source>
        <translation>ORVO DESK</translation>
    </message>
    <message>
        <source>Objective / Interest</source>
        <translation>Цель / интерес</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>Цель / интерес к Orvo (необязательно)</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>Из них одобрено</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Нет сети</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>После добавления это время будет отмечено в календаре как занятое.</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>На каждого человека создаётся один пропуск.</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>Одно приложение на всех устройствах. Бесшовная синхронизация на всех платформах.</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>Одна строчная буква</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>Одна цифра</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>От каждого направления согласует один человек</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>Один спецсимвол</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>Одна заглавная буква</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>Одноразовый пароль</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>Можно выбрать только свободные дни.</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>Только буквы, цифры, точки и подчёркивания</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>Только часть корпоративного адреса эл. почты до @.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыто</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Открыть Orvo Desk</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>Откройте Orvo Desk на телефоне и введите</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>Создайте обращение, и служба поддержки ответит здесь.</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>Открыть бейдж</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>Открыть уведомление</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>Откройте приложение на часах и введите показанный код.</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>Откроется готовым к сохранению.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>Необязательно. Направление «Технологии и дизайн» ответит полным предложением того, что будет создано и показано.</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>Или потяните вниз, чтобы обновить</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>Описание организации (необязательно)</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>Информация об организации</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>Название организации</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>Тип организации</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>Укажите название организации</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Пропуск в Orvo
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | Корпоративная система планирования визитов в офис</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Оценка соответствия Orvo</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub · São Paulo</source>
        <translation>Orvo Innovation Hub · Сан-Паулу</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub, São Paulo</source>
        <translation>Orvo Innovation Hub, Сан-Паулу</translation>
    </message>
    <message>
        <source>Orvo Visit</source>
        <translation>Визит в Orvo</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>Визит в Orvo (2–4 ч)</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>Визит в Orvo занимает утро или вторую половину дня, с резервом времени на подготовку и демонтаж. Инновационный обмен и хакатон длятся несколько дней.</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>Другое время</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>Вне интервала %s-%s. Это допустимо, просто команда должна об этом знать.</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>Вне часов работы (08:00–19:00).</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>Документ PDF</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>ОЖИДАЕТ РАССМОТРЕНИЯ</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>Парковка забронирована</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Партнёр</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>Партнёр, если известен</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>Передайте этот пароль пользователю %s. Он показан только сейчас, и восстановить его позже нельзя.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>Пароль успешно изменён!</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>Пароль не соответствует всем требованиям</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>Пароль должен содержать не менее 8 символов</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>Пароль должен содержать не менее 8 символов, включая заглавную и строчную буквы, цифру и спецсимвол</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>Пароль должен содержать хотя бы одну заглавную букву, одну строчную букву, одну цифру и один спецсимвол</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>Пароль успешно сброшен!</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>Пароль успешно задан</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>Можно вставить адрес эл. почты целиком — часть после @ будет удалена автоматически.</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>В ожидании</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>Ожидает одобрения</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>Ожидают одобрения (%s)</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>Люди приезжают из других городов</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>Участники из Tech &amp; Design</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>Путешествующие</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>По форматам, без исключённых позиций.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>Фотограф или видеограф забронирован</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>Во время визита в залах и на демонстрациях ведётся фотосъёмка.</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>Физическая установка, которую можно трогать, двигать, с которой можно играть.</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>Выберите дату, опишите клиента, дождитесь одобрения. Затем распечатайте по бейджу на каждого участника — с QR-кодом и меткой для отверстия под ланъярд.</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>Выберите день</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>Выберите новую дату</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>Выберите новое время</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>Выберите зал, чтобы увидеть свободное время на сегодня.</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>Выберите время</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>Выберите свободный день, чтобы продолжить</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>Выберите хотя бы один день.</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>Выберите вариант, чтобы продолжить</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>Выберите вариант, чтобы продолжить. Бронировать нужно не менее чем за %s раб. дн.</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>Выберите день и его половину.</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>Выберите часы.</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Написать в Teams</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>Платформа (необязательно)</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>Ответьте на все вопросы</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>Ответьте на все обязательные вопросы</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>Ответьте на эти вопросы, чтобы мы могли подготовить программу специально для вас.</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>Ответьте на вопрос: %s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>Приходите за 15 минут до начала</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>Введите новый пароль</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>Введите заголовок</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>Введите текущий пароль</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>Заполните все обязательные поля</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>Перенесите это бронирование на другую дату/время.</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>Проверьте бронирование и внесите необходимые изменения.</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>Выберите отрасль</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>Выберите тип взаимодействия</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>Выберите вариант для: %s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>Выберите хотя бы один вариант для: %s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>Выберите хотя бы одну целевую аудиторию</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>Выберите тип организации</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>Задайте новый пароль, чтобы продолжить</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>Укажите тип организации</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>Укажите тип</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>Должность (указывается на бейдже)</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>Подготовка к инновационному обмену (на следующий день)</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>Подготовка к инновационному обмену (после обеда в тот же день)</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>Предъявите этот бейдж на ресепшене</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>Презентация</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>У каждой части есть ведущий</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>Предпросмотр недоступен</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>Прежняя дата</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>Прежнее время</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>Предыдущий бейдж</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Предыдущая неделя</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>Указать цену позиции</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>Распечатать все (%s)</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>Распечатать бейдж</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>Распечатать бейдж заявителя</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>Распечатать</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>Печатные материалы готовы</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>Напечатанный, вырезанный или 3D-печатный объект, который можно держать в руках.</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>Постановка задачи</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>Постановка задачи написана</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>Постановка задачи, проверка проекта и результаты.</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>Готовый ролик: кейс, тизер или афтемуви.</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Настройки профиля</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>Профиль успешно обновлён!</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>Предложение</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>Укажите данные организации и заявителя</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>Цель (необязательно)</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>Учётная запись QARN</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN: %s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>Анкета</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>Ответы на анкету</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>Анкета заполнена</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>Короткий созвон, воркшоп…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>Короткая экскурсия или программа на весь день</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>Цена указана</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>Оцените каждую команду отдельно — так отзыв дойдёт до тех, кто может на него отреагировать.</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>Готовность</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>Готовы к гонке</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>Готово · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>Доступность в реальном времени, мгновенные уведомления и
умное планирование на основе передовых технологий.</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>Причина (необязательно)</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>Недавняя история</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Ресепшен</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>Ресепшн и бейджи подготовлены</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>Отрепетировано от начала до конца</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>Отклонить пользователя</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>Отклонить запрос доступа от %s? Учётная запись сохранится — пользователь увидит причину и сможет запросить доступ снова.</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Отклонено</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>Этап отношений</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>Отпустите для отмены</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>Обсуждение продления, будет присутствовать ИТ-директор.</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>Поставщик аренды</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>Аренда или привлечение извне занимает больше времени.</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>Снова открыть список</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>Повторите пароль</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>Запросить правки</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>Запросить перенос</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>Запросить доступ</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>Запросить доступ снова</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>Ошибка запроса</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>Запрос отправлен</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>Запрос отправлен повторно.</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>Попросить пользователя внести правки в это бронирование.</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>Попросить пользователя перенести это бронирование на другую дату/время.</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>Заявка.
Одобрение.
Вход.</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>Запрос от %s — согласуйте детали в Teams.</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>Запрошенные форматы</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>Информация о заявителе</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>Запрос доступа от имени %s</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Заявки</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>Заявки и сколько из них одобрено.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Требуется</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>Требуется перенос</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>Запрошен перенос</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>Запрошен перенос</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>Запрос на перенос отправлен</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>Перенесено</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Зарезервировано</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Сбросить пароль</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>Сброс пароля для %s</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>Решено</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>Ресурс</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>Верните бейдж при уходе</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>Проверьте обе стороны перед печатью</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>Доработка</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>Аренда робота, командировка 4 человек…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Роли</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>Роли пользователя %s</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>Роли успешно обновлены!</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Зал</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>Бронирование зала</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>Требуется ID бронирования зала</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>Информация о зале</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>Бронирование зала одобрено</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>Бронирование зала отменено</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>Бронирование зала не найдено</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>Бронирование зала перенесено</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>Бронирование зала обновлено</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>Бронирования залов</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>Залы можно бронировать с понедельника по пятницу</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>Загрузка залов</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Залы</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>Занятые залы</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>Залы сегодня</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Сохранить изменения</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Сохранить прогресс</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>Сохранённый вход истёк. Введите пароль ещё раз.</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Сохранение…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>Подсчёт баллов…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>Поиск GIF</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>Поиск по описанию...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>Поиск переписок...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Поиск...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>Поиск на этой странице</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>Выберите тип взаимодействия</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>Выберите период</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>Выберите целевую аудиторию</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>Выберите тип визита</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>Выберите переписку, чтобы начать общение</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>Выберите дату</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>Выберите обращение, чтобы просмотреть переписку</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>Выберите целевую аудиторию</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>Выберите отрасль</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>Отправить сообщение</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>Отправить предложение в QARN</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>Отправить оценку</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>Отправлено %s</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>Отправлено в QARN</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>Ошибка сервера (%s). Повторите попытку.</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>Сервер вернул некорректный ответ.</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Сессия</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>Укажите начало и окончание</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Монтаж</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>Монтаж + демонтаж</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>Поделиться бронированием</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>Показано записей: %s из %s</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>Будет показано этому человеку</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>Входить по отпечатку пальца?</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>Согласовать за это направление</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>Выход...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>Удаление учётной записи...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>Ход согласования</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>Согласовано</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Простой</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>Упростите
планирование в офисе</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>Синхронный перевод организован</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>С %s · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>Умные функции
для современных команд</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>Некоторые бронирования не удалось показать.</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>Некоторые моменты снимаются на видео, и вас могут пригласить записать короткий отзыв.</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>Кто-то отправляет заявку</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>Нужно что-то создать или прототипировать</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>На нашей стороне что-то пошло не так. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>Что-то пошло не так. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>Звуковая система проверена</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пространство</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>Использование пространства</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>Помещения забронированы в системе</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>Помещения, гостеприимство, логистика, материалы и финансирование.</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>Укажите тип организации</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>Заинтересованные стороны определены</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>Начните с предложенного дня и скорректируйте его — пустой экран обычно так и остаётся пустым.</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>Время начала выбрано.</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>Статус изменён на %s</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>Остаться в боксах</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>Шаг %s из %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>Осталось проверить: %s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>Осталось проверить: %s и ещё %s</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>Осталось заполнить: %s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>Стратегическая встреча с топ-менеджментом. Представить кейсы цифровой трансформации.</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>Ваша версия приложения устарела и больше не поддерживается.</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>Отправить заявку</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>Отправить обращение</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>Отправлено</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>Метрики успеха согласованы</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>Сумма оценок команд и цен, подтверждённых маркетингом, — исключённые позиции не учитываются.</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>Поставщик или партнёр</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>Поставщик или склад</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>Обращение в поддержку</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>Обращения в поддержку</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>Обращение в поддержку</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>Проведите для перехода • Сведите пальцы для масштаба • Коснитесь, чтобы скрыть</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>Выбрана роль: %s</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>Офис в Сан-Паулу</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>Столы в аренду</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>Переходим к вашему бронированию…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>Целевая аудитория</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>Целевая аудитория *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>Оценка команды</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>Работа команд и NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>Teams не открылся. Адреса эл. почты скопированы.</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>Демонтаж</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>Демонтаж после инновационного обмена (накануне)</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>Демонтаж после инновационного обмена (утром того же дня)</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>Технологии и дизайн</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design, маркетинг и бизнес бок о бок.</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>Технологический фокус</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>Укажите, какого клиента вы оценили.</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Текстовый файл</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>Спасибо за отзыв</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>Счёт, который финансирует мероприятие.</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>Оценка рекомендует один из них. Вы можете выбрать любой из трёх.</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>Блок заканчивается раньше, чем начинается.</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>Список статей бюджета пуст.</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>Клиент предоставит данные для работы</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>Собственные цифры клиента в виде наглядной истории.</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>Срок действия кода истёк.</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>Дата изменилась</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>Дата подтверждена</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>Окончание должно быть позже начала.</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>Точная копия экрана часов в реальном времени. Перетащите для прокрутки, коснитесь для обновления.</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>Процесс</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>Обзор периода</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>Персональный сюрприз, о котором рассказывают другим.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>Очередь и скорость её движения.</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>Одно мероприятие может проходить в несмежные дни.</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>Система планирования, с помощью которой клиентские партнёры и BRM планируют взаимодействия, бронируют пространство и обеспечивают проход каждого посетителя.</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>Сервер не подтвердил новую учётную запись.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>Сервер слишком долго не отвечал. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>Сервер слишком долго не отвечал. Возможно, ваше изменение сохранено: проверьте, прежде чем повторять попытку.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>Ответ сервера не пришёл, и изменения там нет: оно не сохранено. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>Ответ сервера не пришёл, поэтому это, возможно, уже сохранено. %s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>Ответ сервера не пришёл, поэтому это, возможно, уже сохранено. Проверьте, прежде чем повторять попытку.</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>Ответ сервера слишком велик.</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>Пространство</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>Заявка не отправлена: повторите загрузку файлов с ошибкой или удалите их.</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>Часы получат тот же доступ, что и эта учётная запись.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>В таком случае мы не сможем выдать вам бейдж здесь</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>На кону сделка</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>Они попросили показать что-нибудь интерактивное на их собственных данных.</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>Они тоже подписывают здесь: каждый открывает это мероприятие в разделе «Моё направление» и подписывает сам.</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>Пространство для размышлений</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>Этого клиента пока нельзя запланировать. Сначала проработайте пробелы, указанные выше.</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>Это мероприятие добавлено из Orvo Desk.</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>Это приглашение больше недоступно.</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>Эта ссылка-приглашение больше не действительна.</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>Клиент здесь впервые</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>Это ваш пропуск на %s. Предъявите его на ресепшене — распечатанным или на телефоне.</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>Этот список</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>Эти материалы могут использоваться, чтобы показать, что происходит в Orvo, — внутри компании и публично.</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>В этом месяце</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>Это обязательный вопрос</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>Заявка закрыта до отправки вашего сообщения: отправить его здесь больше нельзя.</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Эта неделя</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>Будет заблокировано дней: %s</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>Переписка будет закрыта. Статус обращения изменится на «%s».</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>Ваша учётная запись и все связанные данные будут удалены безвозвратно. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>Требуется ID обращения</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>Код обращения скопирован</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>Обращение успешно создано!</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>Обращение не найдено</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Обращения</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>Обращения по категориям.</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>Обращения по приоритету.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>Время решения</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>Слишком много попыток. Войдите с помощью пароля.</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>Слишком много попыток. Подождите немного и повторите попытку.</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>Топ-6 за этот период.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Всего</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>Всего за период</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>Поездки забронированы (перелёты)</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить попытку</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>Тип (другое)</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>Введите DELETE для подтверждения</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>Введите команду или запрос…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>Введите шесть символов, показанных на часах.</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>Печатает...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>НА РАССМОТРЕНИИ</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>Не удаётся открыть ссылку для скачивания на этом устройстве</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Нет доступа</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>На рассмотрении</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>На рассмотрении</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>Уникальные клиенты</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>Неизвестный тип панели: %s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>Несохранённые изменения с прошлого раза восстановлены.</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>Обновить оценку</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Обновлено</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>Ошибка загрузки: %s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Срочный</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>Использовать биометрию</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Использовано</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>Пользователь успешно одобрен!</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>Пользователь успешно создан!</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>Пользователь успешно удалён!</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>Укажите логин</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>ПРОСМОТР В РОЛИ</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>ИНСТРУКЦИИ ДЛЯ ПОСЕТИТЕЛЯ</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>Действителен на указанные дату и время</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Место проведения</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>Вердикты</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>Минимальная версия:</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Отрасль</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>Смотреть в роли: %s</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>Просмотр в роли: %s</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>Визит</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>Сведения о визите</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>Посетитель</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>Визиты</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>Визиты, мероприятия и бронирования залов.</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>Голосовое сообщение</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидают</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>Ожидает администратора</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>Ожидает пользователя</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>Ожидает администратора</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>Ожидает поддержку</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>Ожидает пользователя</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>Ожидает вас</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>Ожидает оценки стоимости</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>Ожидает одобрения.</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>Ожидает заявителя</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>Ожидает вас</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>Ожидают поддержку</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>Ожидает вас</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>Бронирования без записи делаются только с учётной записи киоска.</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>Часы подключены</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>Навигация и указатели установлены</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>Не удалось найти то, что вы искали.</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>Нам нужно ваше разрешение на использование вашего изображения.</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>Мы сохранили %s. Как только менеджер одобрит запрос, вы сможете войти с этим логином — заполнять вторую форму не нужно. Пароль вы зададите при первом входе.</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Предпросмотр Wear OS</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Веб</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>Веб-приложение</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>С возвращением.</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Добро пожаловать в Orvo Desk</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>Добро пожаловать, %s.</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>Сколько стоит формат и какая комната перегружена.</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>На что нацелены клиенты.</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>Что вы хотите узнать или чего достичь?</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>Что вам нужно?</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>Потребности каждой команды с ценами от маркетинга. Вы решаете, что войдёт в предложение.</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>Что происходит в Orvo</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>Что здесь происходит?</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>Какой у меня логин?</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>Каков бизнес-контекст и какое решение хочет принять клиент?</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>О чём встреча?</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>Какой у вас корпоративный логин?</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>О чём сообщают пользователи</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>Что запросил клиентский партнёр</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>Что было сделано? (необязательно)</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>Что получилось, что улучшить…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>Что бы вы хотели, чтобы они создали или показали?</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>Что вы хотите забронировать?</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Когда</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>Слабые места клиентов</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>Откуда каждый предмет</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>Статус заявок</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>Какие направления согласует %s?</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>На каких направлениях клиент хочет сосредоточиться?</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>Какие залы</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>Кто утверждает расходы</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>Кто возвращается. Топ-10.</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>Кто что делает</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>Кто бронирует?</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>Кто это делает</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>Кто придёт?</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>Кто подаёт заявку и для какой организации.</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>Сеть Wi-Fi</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>Пароль Wi-Fi</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>С партнёром</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>Когда все направления согласуют бронирование, оно одобряется, а дни блокируются в календаре.</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>Отозвать моё согласование</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>Без эл. почты это единственное объяснение, которое получит пользователь.</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Документ Word</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>Неверный пароль. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>ВАШ ВИЗИТ В ORVO</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>Да, удалить мою учётную запись</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>Вы приглашены</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>Вы пока не закреплены ни за одним направлением.</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>Вы спросили, ждём ответа</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>Нельзя удалить собственную учётную запись</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>У вас нет прав на это действие.</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>У вас есть незавершённая заявка для %s. Ваши ответы сохранены.</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>У вас есть незавершённая заявка. Ваши ответы сохранены.</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>В форме бронирования есть несохранённые изменения. Если вы уйдёте сейчас, введённые данные будут потеряны.</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>Вы видите только то, что относится к вашему направлению, и можете запросить у заявителя недостающие данные.</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>Он понадобится для входа сразу после одобрения запроса менеджером. Не менее 8 символов, с заглавными и строчными буквами, цифрой и символом.</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>Вы всё просмотрели!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>Ваша учётная запись успешно создана. Администратор вскоре рассмотрит и одобрит ваш доступ.</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>Ваша учётная запись удалена.</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>Ваша учётная запись всё ещё ожидает одобрения. Обратитесь к администратору.</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>Ваш ответ...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>Здесь появятся ваши бронирования</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>Ваш корпоративный логин и пароль.</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Ваш день на экране Wear OS</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>Ваша предыдущая заявка «%s» создана: она в списке ваших заявок.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>Ваше направление в процессе одобрения. Согласуйте или запросите у заявителя недостающее.</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>Ваша оценка сохранена</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>Сеанс истёк. Войдите снова.</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>Ваше согласование учтено</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>Ваше согласование отозвано</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>Ваш логин</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>Ваш визит в силе. По прибытии обратитесь к команде Orvo — вам помогут с доступом и объяснят, что можно снимать.</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>Часы выполняют вход.</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>клиентов</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>например, %s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>через %s дн.</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>Устройство macOS</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>медиана</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>нет оценок</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>из 25</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>залов забронировано сегодня</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>до %s</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>визитов на этой неделе</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ — перемещение · Enter — открыть · Esc — закрыть</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ Добавлено в календарь</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 Тип: %s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 Визит: %s</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 Отрасль: %s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 Ожидаемое число участников: %s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 Место проведения: Orvo Innovation Hub, Сан-Паулу</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>Страница не найдена</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>Внутренний проект</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Устройство Linux</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>Данные уведомлений не получены</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>Не удалось включить биометрический вход.</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>Не удалось открыть страницу загрузки. Скопируйте адрес и откройте его в браузере:</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>Адрес загрузки не указан.</translation>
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
        <translation>Банки, финансовые услуги и страхование</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>Розница и потребительские товары</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>Розничная торговля и товары повседневного спроса</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>Науки о жизни и здравоохранение</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>Фармацевтика, медицинские изделия, медучреждения и страховщики</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>Производство</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>Промышленность, автомобилестроение, аэрокосмическая отрасль и процессное производство</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>Высокие технологии</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>ПО, полупроводники и платформы</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>Связь, медиа и информационные услуги</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>Энергетика, ресурсы и коммунальные услуги</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>Путешествия и гостеприимство</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>Авиакомпании, отели, туризм и транспорт</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>Государственный сектор</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>Госорганы, образование и государственные учреждения</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>Бизнес-услуги</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>Профессиональные, консалтинговые и B2B-услуги</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Другие</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>Нет в списке — можно ввести свой вариант</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>Ваш запрос отправлен, но ответ не пришёл, поэтому бронирование могло быть создано. Проверьте свои бронирования, прежде чем отправлять запрос снова.</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>Ваш запрос отправлен. Вы найдёте его в своих бронированиях.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Изменена</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>Ответ на правку</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>Число участников</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>Отрасль (необязательно)</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>Продолжить с того места, где вы остановились?</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit, Инновационный обмен или Хакатон</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Доклад, общее собрание или церемония в Orvo</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>Не удалось использовать системную связку ключей. Разблокируйте её и повторите попытку.</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>Индивидуальный программный прототип</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>Иммерсивный опыт</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>Живая демонстрация продукта</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>Видео или фильм</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>История данных или дашборд</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>ИИ-агент или ассистент</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>Интерактивная инсталляция</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>Физический макет или модель</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>Практический воркшоп</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>Визуальный стиль мероприятия</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>Нужно ещё %s символ</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>Нужно ещё символов: %s</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>Отменено %s</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>Отклонено %s</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>Запрос изменений от менеджера</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>Менеджер просит перенести</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>Причина отклонения</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>ВСТРЕЧА · РЕДАКТИРОВАНИЕ</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>Прошедшая дата</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>ОДОБРЕНО</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>Прошло</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Частично</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>Слишком рано</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>В этот день нет доступных периодов.</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>1 пропуск</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>В бронировании может быть не более %s участников. Удалите %s, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>Некоторые вопросы не могут быть показаны этой версией приложения и были пропущены: %s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>Анкета пришла в формате, который это приложение не может прочитать.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>Бронирование скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>Пропуск скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>Подтверждённые бронирования на %s появятся здесь</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>Событий: %s</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>Событий: %s</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>Развернуть меню</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>Свернуть меню</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>Пока не готов к Orvo</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>Клиенту сейчас не нужно взаимодействие с Orvo, или он ещё к нему не готов. Прежде чем выходить на трассу, Client Partner должен помочь уточнить проблему, заручиться поддержкой руководства, согласовать ожидания и освободить достаточно места для исследования.</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>Проведите беседу о постановке проблемы, прежде чем предлагать взаимодействие.</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>Определите ответственного руководителя и решение, которое ему нужно принять.</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>Проведите короткую вдохновляющую сессию, чтобы повысить открытость и не требовать фиксированного объёма слишком рано.</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>Один быстрый круг</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Рекомендуется Skimwalk</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>Потенциал есть, но возможности пока не хватает импульса или ясности для полноценной гонки. Skimwalk с отраслевыми кейсами и сквозными возможностями поможет оценить Клиента и понять, готов ли он к стартовой решётке.</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>Запланируйте Skimwalk с отраслевыми кейсами, близкими к задаче Клиента.</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>Используйте экскурсию, чтобы проверить поддержку руководства и готовность к исследованию.</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>Договоритесь, что должно стать правдой, чтобы перейти к полноценной гонке.</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>Время гонки</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>Клиент хорошо подходит для Innovation Exchange. Это 8-недельная гонка, которая превращает задачу в приоритизированные гипотезы, прототипы и подкреплённые данными пути к решению.</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>Закрепите 8-недельное окно и контрольные встречи с руководством.</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>Сформулируйте постановку задачи вместе до первого дня.</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>Назовите решение, которое Клиент хочет принять в конце.</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>Постройте победный сезон</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>Стратегическое планирование</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>Клиент готов не только к одной гонке. Он максимально подходит для чемпионата: сильная поддержка, открытость, время и стремление создать стратегическую хартию, из которой со временем вырастет несколько гонок Orvo.</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>Постройте повестку для руководства вокруг стратегических тем и целей.</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>Наметьте несколько возможных гонок и расставьте приоритеты по ценности, реализуемости и срочности.</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>Превратите стратегическую хартию в дорожную карту экспериментов, решений и будущих взаимодействий.</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>Как Клиент видит проблему?</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>Чем более открыта проблема, тем лучше она подходит для исследовательского поиска, генерации идей и формирования решения.</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>У Клиента уже есть решение, и он ищет только подтверждения.</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>У Клиента есть предпочтительное решение, и он готов лишь к ограниченным изменениям.</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>Клиент понимает проблему, но ещё оценивает несколько альтернативных путей.</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>Клиент ясно понимает пространство возможностей, но хочет изучить разные подходы к решению.</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>Проблема во многом не определена, и неясно, какая методология или технология нужна для её решения.</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>Есть ли настоящая поддержка руководства?</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>Orvo нужен мандат руководства, чтобы после взаимодействия превратить гипотезы в решения.</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>Изолированная инициатива без мандата на последующие решения. Высшее руководство не участвует.</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>Есть интерес бизнес-подразделения, но спонсор из руководства не определён.</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>Спонсор из руководства есть, но участвует лишь время от времени.</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>Старший руководитель активно следит за инициативой и помогает устранять важные препятствия.</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>Руководитель высшего звена вовлечён, присутствует и имеет право решения в этой области.</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>Неопределённость</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>Насколько Клиент терпим к неопределённости?</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>Соответствие растёт, когда Клиент понимает, что результатом может быть проверяемое знание, а не фиксированный объём работ.</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>Ожидает полностью определённый результат с объёмом, сроками и ценой к концу взаимодействия.</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>Допускает ограниченное исследование, но всё ещё ждёт почти полной предсказуемости.</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>Открыт к гипотезам при наличии ясного пути к приоритизации и принятию решений.</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>Ценит прототипы и обучение, даже если окончательного ответа сразу нет.</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>Спокойно завершит взаимодействие с гипотезами и прототипами, готовыми к проверке.</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>Сроки</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>Как выглядят сроки?</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>Трассе нужно пространство. Более свободный график повышает шансы пройти полный цикл качественно.</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>Очень срочно. Проблему нужно было решить ещё вчера.</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>Времени очень мало; Клиент ищет немедленный ответ.</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>Время есть, но краткосрочное давление значительное.</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>Разумный срок для исследования, согласования и первых прототипов.</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>Сроки позволяют пройти полный цикл Orvo — не менее 8 недель.</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>Открытость</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>Насколько Клиент открыт новым возможностям?</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>Orvo приносит больше пользы, когда Клиент готов открывать новые вопросы, а не только подтверждать существующие убеждения.</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>Нужно подтвердить существующие убеждения или обосновать внедрение, которого требует головной офис.</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>Открыт к небольшим изменениям, если они не меняют существенно исходный запрос.</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>Готов оспорить некоторые допущения и сравнить альтернативы.</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>Проявляет интерес к новым проблемам, моделям и возможностям.</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>Готов открывать совершенно новые проблемы и решения за пределами исходного контекста.</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>Задавайте исследовательские вопросы, которые отделяют бизнес-проблему от запрошенного решения.</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>Выясните, кто отвечает за бизнес-результат, а не только кто владеет запросом на проект.</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>Представьте Orvo как способ снизить неопределённость до того, как принимать крупные инвестиционные решения.</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>Проверьте, что определяет срок — реальное событие или привычка всё делать срочно.</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>Приведите пример из другой отрасли, чтобы расширить взгляд, прежде чем сузить его.</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>Рекомендуемый путь Orvo</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>Оценки по измерениям</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>Следующие шаги</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>Советы к следующему разговору</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>Ответить заново</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc: назад</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc или нажатие на две секунды: выйти</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>Выйти с этого экрана?</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>Экран вернётся к страницам приветствия.</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>Полное имя участника</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI (банки, финансовые услуги и страхование)</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT (связь, медиа и технологии)</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU (энергетика, ресурсы и коммунальные услуги)</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>Должность (необязательно)</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>Роль (необязательно)</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>например, лицо, принимающее решения, влияющее лицо</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>Код пропуска ещё не выдан</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Распечатать все</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Скачать все</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>Предложить день</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>Опубликовать и забронировать залы</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>Поделиться приглашением</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>Заменить программу?</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>Текущие блоки будут удалены, а забронированные для них залы освободятся.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>Быстрорастущая компания, модернизирующая основные процессы.</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>Лидер рынка с насыщенной программой инноваций.</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>Традиционная организация, начинающая масштабную цифровую трансформацию.</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>Объединить руководство вокруг общей дорожной карты инноваций.</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>All Hands, Выпускной, Tech Talk…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>Бизнес-руководители</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>Топ-менеджмент</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>Название мероприятия</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>Изучить решения ИИ и облака для следующей волны роста.</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>Команда инноваций</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>Разговор о продлении, придёт CIO.</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>Увидеть работающие демо на своих данных и процессах.</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>Техническая команда</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>Технологические руководители</translation>
    </message>
    <message>
        <source>you</source>
        <translation>вы</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>Физический ИИ</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>Робототехника и ИИ, действующие в физическом мире.</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>Компьютерное зрение</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>Анализ изображений и видео: контроль, подсчёт, безопасность.</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>ИИ для данных и сервиса</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>Ассистенты, агенты и решения на данных клиента.</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>IoT и подключённые операции</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>Датчики, телеметрия и реакция на данные с мест.</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>Цифровой двойник</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>Живая модель завода, продукта или процесса для моделирования.</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — AR, VR и MR</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>Обучение, сопровождаемое обслуживание и иммерсивные обходы.</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>Кибербезопасность</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>Обнаружение угроз, нулевое доверие, операции безопасности.</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>Постквантовая криптография (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>Квантово-устойчивая миграция ключей, сертификатов и данных.</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP и корпоративное ядро</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>Переход на S/4HANA, clean core и корпоративные процессы.</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>Облако и платформы</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>Миграция, landing zones и платформенная инженерия.</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>Данные и аналитика</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>Платформы данных, управление данными и панели для решений.</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>Существующий клиент</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>Государственное учреждение</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>Потенциальный клиент</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>СПЕЦИАЛЬНЫЕ ВОЗМОЖНОСТИ</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>Уменьшить движение</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>Анимации и переходы завершаются сразу</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>Пролистайте, чтобы увидеть все бейджи (%s)</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>Открыть все бейджи</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>Не отправлено: это обращение закрыто</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>Загрузка отменена: обращение не отправлено</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>Ваш вход не будет запомнен: системная связка ключей не сохранила его. В следующий раз войдите снова.</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>Соединение прервалось до ответа сервера. Ваше изменение могло не сохраниться: проверьте, прежде чем пробовать снова.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>Изменить фото</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>Не удалось прикрепить снова: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>Недопустимый тип файла: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>Не более %s символов</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>Возможно, ваш тикет был создан, но ответ потерялся. Проверьте свои тикеты, прежде чем отправлять его снова.</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>Тикет не был создан. Вы можете отправить его снова.</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>Не удалось обновить переписку: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>Не удалось обновить список: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>Учётная запись существует</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>Ответ на создание %s потерян, но учётная запись создана. Её одноразовый пароль показать нельзя: сбросьте пароль, чтобы задать новый и передать его.</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>Учётная запись %s не создана. Можно создать её снова.</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>Микрофон готовится…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>Голосовое сообщение записалось неправильно и не было отправлено. Запишите его ещё раз.</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>Окно открылось на первой странице: для --open нужен адрес, например --open /kiosk</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>Окно открылось на первой странице: --open принимает адрес длиной не более %s символов; в указанном %s</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>Окно открылось на первой странице: --open принимает адрес этой программы, начинающийся с «/», например /kiosk</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>Бронирование не подтверждено</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>Сервер не ответил, поэтому бронирование, возможно, уже создано. Посмотрите расписание комнаты, прежде чем бронировать снова.</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>Сервер не ответил, и комната не забронирована. Вы можете забронировать её снова.</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>Не забронировано</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>Не подтверждено: проверьте комнату</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>Учётная запись %s существует, но эти роли не назначены: %s. Назначьте их в разделе «Управление ролями».</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>Учётная запись %s существует, но эти роли, возможно, не назначены: %s. Проверьте их в разделе «Управление ролями».</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>Учётная запись %s существует: её создала ваша предыдущая попытка. Найдите её в списке, чтобы сбросить пароль.</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>Откройте бронирование и посмотрите его данные, прежде чем снова его изменять.</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>Посмотрите свою оценку направления, прежде чем оценивать его снова.</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>Сохраните ещё раз, чтобы продолжить: в худшем случае оценка сохранится дважды.</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>Ответ сервера не пришёл, поэтому ссылки для отправки пока нет. Поделитесь ещё раз: повторный запрос ничему не навредит.</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>Попробуйте изменить ещё раз: если текущий пароль не примут, значит новый уже сохранён.</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>Задайте его ещё раз: тот же новый пароль ничему не навредит.</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>Попробуйте войти позже: если учётной записи больше нет, она удалена.</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>Попробуйте войти с этим именем пользователя и паролем: если запрос отправлен, вам сообщат, что он ждёт одобрения.</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>Проверьте статус, прежде чем запрашивать снова.</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>Посмотрите свою роль в профиле, прежде чем переключаться снова.</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>Ответ сервера для %s не пришёл, поэтому файл ещё не прикреплён. Отправьте его снова: заявка показывает каждый файл один раз.</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>Не удалось загрузить данные панели. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>Переписка</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>Не отправлено. Отправить снова</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>Воспроизвести голосовое сообщение, %s из %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>Приостановить голосовое сообщение, %s из %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>Голосовое сообщение готовится, %s из %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>Скачать %s</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>Открыть изображение %s</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>Открыть видео %s</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>Открыть аудио %s</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>Открыть файл %s</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Голосовое сообщение ещё отправляется. Если вы выйдете сейчас, оно не будет отправлено.</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>Файл ещё отправляется. Если вы выйдете сейчас, он не будет отправлен.</translation>
    </message>
</context>
</TS>