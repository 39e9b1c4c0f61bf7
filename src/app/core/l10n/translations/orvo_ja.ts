<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <translation>参加者 %s 名</translation>
    </message>
    <message>
        <source>%s badges</source>
        <translation>入館証 %s 枚</translation>
    </message>
    <message>
        <source>%s character(s) over the limit</source>
        <translation>文字数が %s 文字超過しています</translation>
    </message>
    <message>
        <source>%s created, %s could not: the room was already taken.</source>
        <translation>%s 件作成しました。%s 件は会議室がすでに予約済みのため作成できませんでした。</translation>
    </message>
    <message>
        <source>%s d</source>
        <translation>%s 日</translation>
    </message>
    <message>
        <source>%s each</source>
        <translation>単価 %s</translation>
    </message>
    <message>
        <source>%s in the agenda</source>
        <translation>アジェンダ合計 %s</translation>
    </message>
    <message>
        <source>%s item(s) still have no quote.</source>
        <translation>%s 件の項目にまだ見積もりがありません。</translation>
    </message>
    <message>
        <source>%s min</source>
        <translation>%s 分</translation>
    </message>
    <message>
        <source>%s need an external partner</source>
        <translation>外部パートナーが必要 %s 件</translation>
    </message>
    <message>
        <source>%s never answered</source>
        <translation>未回答 %s 件</translation>
    </message>
    <message>
        <source>%s new</source>
        <translation>新規 %s</translation>
    </message>
    <message>
        <source>%s new notifications</source>
        <translation>新しい通知が %s 件</translation>
    </message>
    <message>
        <source>%s of %s</source>
        <translation>%s / %s</translation>
    </message>
    <message>
        <source>%s of %s items</source>
        <translation>%s / %s 項目</translation>
    </message>
    <message>
        <source>%s of %s signed off</source>
        <translation>サインオフ済み %s / %s</translation>
    </message>
    <message>
        <source>%s of %s signed · waiting on %s</source>
        <translation>サイン済み %s / %s · 待ち：%s</translation>
    </message>
    <message>
        <source>%s of 25</source>
        <translation>%s / 25</translation>
    </message>
    <message>
        <source>%s open</source>
        <translation>未完了 %s 件</translation>
    </message>
    <message>
        <source>%s people</source>
        <translation>%s 名</translation>
    </message>
    <message>
        <source>%s promoters · %s passives · %s detractors</source>
        <translation>推奨者 %s · 中立者 %s · 批判者 %s</translation>
    </message>
    <message>
        <source>%s rating</source>
        <translation>評価 %s 件</translation>
    </message>
    <message>
        <source>%s ratings</source>
        <translation>評価 %s 件</translation>
    </message>
    <message>
        <source>%s rescheduled</source>
        <translation>日程変更 %s 件</translation>
    </message>
    <message>
        <source>%s resolved</source>
        <translation>解決済み %s 件</translation>
    </message>
    <message>
        <source>%s room booking(s) created.</source>
        <translation>会議室予約を %s 件作成しました。</translation>
    </message>
    <message>
        <source>%s rooms</source>
        <translation>会議室 %s 室</translation>
    </message>
    <message>
        <source>%s setup</source>
        <translation>設営 %s 日</translation>
    </message>
    <message>
        <source>%s slots available today</source>
        <translation>本日の空き枠 %s 件</translation>
    </message>
    <message>
        <source>%s visits</source>
        <translation>訪問 %s 件</translation>
    </message>
    <message>
        <source>%s waiting</source>
        <translation>判断待ち %s 件</translation>
    </message>
    <message>
        <source>%s waiting for a quote</source>
        <translation>見積もり待ち %s 件</translation>
    </message>
    <message>
        <source>%s without a room</source>
        <translation>会議室未設定 %s 件</translation>
    </message>
    <message>
        <source>%s × %s</source>
        <translation>%s × %s</translation>
    </message>
    <message>
        <source>%s% used</source>
        <translation>使用率 %s%</translation>
    </message>
    <message>
        <source>%s%% of %s came</source>
        <translation>来場率 %s%%（予定 %s 名）</translation>
    </message>
    <message>
        <source>%s, we need your permission to use your image.</source>
        <translation>%s さん、あなたの画像を使用するための許可をお願いします。</translation>
    </message>
    <message>
        <source>%s/5 · %s</source>
        <translation>%s/5 · %s</translation>
    </message>
    <message>
        <source>%sd</source>
        <translation>%s日</translation>
    </message>
    <message>
        <source>%sd ago</source>
        <translation>%s日前</translation>
    </message>
    <message>
        <source>%sh</source>
        <translation>%s時間</translation>
    </message>
    <message>
        <source>%sh %s</source>
        <translation>%s時間%s分</translation>
    </message>
    <message>
        <source>%sh ago</source>
        <translation>%s時間前</translation>
    </message>
    <message>
        <source>%sh free</source>
        <translation>空き %s 時間</translation>
    </message>
    <message>
        <source>%sm</source>
        <translation>%s分</translation>
    </message>
    <message>
        <source>%sm ago</source>
        <translation>%s分前</translation>
    </message>
    <message>
        <source>+%s more</source>
        <translation>他 %s 件</translation>
    </message>
    <message>
        <source>1 new notification</source>
        <translation>新しい通知が 1 件</translation>
    </message>
    <message>
        <source>1. What are the main technology areas you want to explore?</source>
        <translation>1. 検討したい主な技術分野は何ですか？</translation>
    </message>
    <message>
        <source>2. What are your key business challenges or focus areas?</source>
        <translation>2. 主なビジネス上の課題や注力分野は何ですか？</translation>
    </message>
    <message>
        <source>20+</source>
        <translation>20+</translation>
    </message>
    <message>
        <source>3. Who will be attending and what are their roles?</source>
        <translation>3. どなたが参加し、それぞれどのような役割ですか？</translation>
    </message>
    <message>
        <source>4. What specific problems are you looking to solve?</source>
        <translation>4. 解決したい具体的な課題は何ですか？</translation>
    </message>
    <message>
        <source>5. What do you hope to take away from this session?</source>
        <translation>5. このセッションで何を得たいですか？</translation>
    </message>
    <message>
        <source>A block needs at least 15 minutes.</source>
        <translation>ブロックは 15 分以上必要です。</translation>
    </message>
    <message>
        <source>A booking is only approved once every pole below has signed off.</source>
        <translation>予約は、以下のすべての部門がサインオフして初めて承認されます。</translation>
    </message>
    <message>
        <source>A client partner books a date and says what they need from each pole.</source>
        <translation>クライアントパートナーが日程を予約し、各部門に必要なことを伝えます。</translation>
    </message>
    <message>
        <source>A conversational or agentic demo on the client's domain.</source>
        <translation>顧客の領域での対話型またはエージェント型デモ。</translation>
    </message>
    <message>
        <source>A few questions so we can tailor the experience.</source>
        <translation>体験をカスタマイズするため、いくつか質問にお答えください。</translation>
    </message>
    <message>
        <source>A manager needs to approve your access. You will get a notification the moment it happens — you can close the app.</source>
        <translation>アクセスにはマネージャーの承認が必要です。承認されるとすぐに通知が届きます。アプリを閉じても大丈夫です。</translation>
    </message>
    <message>
        <source>A manager reviews every request. You can sign in as soon as it is approved, with the password you chose.</source>
        <translation>すべての申請はマネージャーが確認します。承認されたら、設定したパスワードですぐにサインインできます。</translation>
    </message>
    <message>
        <source>A manager reviews the request. Once approved you sign in with this user and set your password on first entry.</source>
        <translation>申請はマネージャーが確認します。承認後はこのユーザーでサインインし、初回サインイン時にパスワードを設定します。</translation>
    </message>
    <message>
        <source>A morning,
or a whole
week.</source>
        <translation>午前中だけでも、
まるごと
一週間でも。</translation>
    </message>
    <message>
        <source>A one-time password is generated and shown after creating — pass it on, it cannot be recovered later.</source>
        <translation>作成後にワンタイムパスワードが生成・表示されます。後から確認できないため、必ずご本人に伝えてください。</translation>
    </message>
    <message>
        <source>A working prototype built for this client's problem.</source>
        <translation>この顧客の課題のために作る動くプロトタイプ。</translation>
    </message>
    <message>
        <source>ACCESS TICKET</source>
        <translation>入館チケット</translation>
    </message>
    <message>
        <source>AUTHORIZED ACCESS</source>
        <translation>入館許可</translation>
    </message>
    <message>
        <source>Access Badges</source>
        <translation>入館証</translation>
    </message>
    <message>
        <source>Access Information</source>
        <translation>来館案内</translation>
    </message>
    <message>
        <source>Access instantly from any browser</source>
        <translation>どのブラウザからでもすぐにアクセス</translation>
    </message>
    <message>
        <source>Access request rejected</source>
        <translation>アクセス申請が却下されました</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Account / vertical that funds this event</source>
        <translation>このイベントの費用を負担するアカウント／部門</translation>
    </message>
    <message>
        <source>Account Created!</source>
        <translation>アカウントを作成しました！</translation>
    </message>
    <message>
        <source>Account owner</source>
        <translation>アカウント担当者</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add Attendee</source>
        <translation>参加者を追加</translation>
    </message>
    <message>
        <source>Add More (%s/6)</source>
        <translation>さらに追加（%s/6）</translation>
    </message>
    <message>
        <source>Add a day</source>
        <translation>日を追加</translation>
    </message>
    <message>
        <source>Add a lowercase letter</source>
        <translation>小文字を追加してください</translation>
    </message>
    <message>
        <source>Add a number</source>
        <translation>数字を追加してください</translation>
    </message>
    <message>
        <source>Add a symbol (@ $ ! % * ? &amp; #)</source>
        <translation>記号を追加してください（@ $ ! % * ? &amp; #）</translation>
    </message>
    <message>
        <source>Add an uppercase letter</source>
        <translation>大文字を追加してください</translation>
    </message>
    <message>
        <source>Add another attendee</source>
        <translation>参加者をさらに追加</translation>
    </message>
    <message>
        <source>Add another day</source>
        <translation>日をさらに追加</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>ブロックを追加</translation>
    </message>
    <message>
        <source>Add information about attendees for this visit (optional)</source>
        <translation>この訪問の参加者情報を追加（任意）</translation>
    </message>
    <message>
        <source>Add price</source>
        <translation>価格を追加</translation>
    </message>
    <message>
        <source>Add the people coming to this visit and their badges will be generated here, ready to print.</source>
        <translation>この訪問の来訪者を追加すると、入館証がここに生成され、すぐに印刷できます。</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>カレンダーに追加</translation>
    </message>
    <message>
        <source>Add to your calendar</source>
        <translation>ご自身のカレンダーに追加</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Afternoon</source>
        <translation>午後</translation>
    </message>
    <message>
        <source>Agenda</source>
        <translation>アジェンダ</translation>
    </message>
    <message>
        <source>Agenda and rooms</source>
        <translation>アジェンダと会議室</translation>
    </message>
    <message>
        <source>Agile Space</source>
        <translation>アジャイルスペース</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference and Thinking space — bookable on their own, with the same approval trail as a full engagement.</source>
        <translation>アジャイルスペース、ブリーフィングルーム、カンファレンスルーム、シンキングスペース — 単独で予約でき、承認フローはフルエンゲージメントと同じです。</translation>
    </message>
    <message>
        <source>Agile, Briefing, Conference or Thinking space</source>
        <translation>アジャイルスペース、ブリーフィングルーム、カンファレンスルーム、またはシンキングスペース</translation>
    </message>
    <message>
        <source>Agreed with the client</source>
        <translation>顧客と合意済み</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>All %s sign-offs are in.</source>
        <translation>%s 件のサインオフがすべて揃いました。</translation>
    </message>
    <message>
        <source>All Actions</source>
        <translation>すべての操作</translation>
    </message>
    <message>
        <source>All Resources</source>
        <translation>すべてのリソース</translation>
    </message>
    <message>
        <source>All caught up!</source>
        <translation>すべて確認済みです！</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>終日</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>全日程</translation>
    </message>
    <message>
        <source>All poles signed off</source>
        <translation>全部門がサインオフ済み</translation>
    </message>
    <message>
        <source>All time · %s</source>
        <translation>全期間 · %s</translation>
    </message>
    <message>
        <source>Already have access? Sign in</source>
        <translation>すでにアクセス権をお持ちですか？サインイン</translation>
    </message>
    <message>
        <source>An admin can add you to Tech &amp; Design, Marketing or Business.</source>
        <translation>管理者がテック＆デザイン、マーケティング、ビジネスのいずれかに追加できます。</translation>
    </message>
    <message>
        <source>An executive sponsor is involved</source>
        <translation>役員スポンサーが関与している</translation>
    </message>
    <message>
        <source>An existing product shown live, tailored to the audience.</source>
        <translation>既存の製品を聴衆に合わせてライブで紹介。</translation>
    </message>
    <message>
        <source>Android</source>
        <translation>Android</translation>
    </message>
    <message>
        <source>Answer questions to help us prepare</source>
        <translation>準備のため質問にお答えください</translation>
    </message>
    <message>
        <source>Any single person holding the area can sign. Three signatures are needed — one per pole.</source>
        <translation>部門の担当者なら誰でもサインできます。サインは 3 件必要です（各部門 1 件）。</translation>
    </message>
    <message>
        <source>Anything about the room, guests or hospitality they should know?</source>
        <translation>会議室、ゲスト、おもてなしについて伝えておくべきことはありますか？</translation>
    </message>
    <message>
        <source>Anything the team should know…</source>
        <translation>チームに伝えておきたいこと…</translation>
    </message>
    <message>
        <source>Apple, Outlook desktop or other</source>
        <translation>Apple、Outlook デスクトップ版、その他</translation>
    </message>
    <message>
        <source>Approval Areas</source>
        <translation>承認部門</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>Approve %s (%s)</source>
        <translation>%s（%s）を承認</translation>
    </message>
    <message>
        <source>Approve Booking</source>
        <translation>予約を承認</translation>
    </message>
    <message>
        <source>Approve User</source>
        <translation>ユーザーを承認</translation>
    </message>
    <message>
        <source>Approve the code shown on your Wear OS watch</source>
        <translation>Wear OS ウォッチに表示されたコードを承認</translation>
    </message>
    <message>
        <source>Approve this booking?</source>
        <translation>この予約を承認しますか？</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>承認済み</translation>
    </message>
    <message>
        <source>Approved only after every pole signs off.</source>
        <translation>全部門のサインオフ後にのみ承認されます。</translation>
    </message>
    <message>
        <source>Approved, but the frontline was not set: %s</source>
        <translation>承認しましたが、部門を設定できませんでした：%s</translation>
    </message>
    <message>
        <source>Archived Conversations</source>
        <translation>アーカイブ済みの会話</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel this booking? This action cannot be undone.</source>
        <translation>この予約をキャンセルしてもよろしいですか？この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %s? This action cannot be undone.</source>
        <translation>%s を削除してもよろしいですか？この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Are you sure you want to logout?</source>
        <translation>ログアウトしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to sign out?</source>
        <translation>サインアウトしてもよろしいですか？</translation>
    </message>
    <message>
        <source>Areas updated successfully!</source>
        <translation>部門を更新しました！</translation>
    </message>
    <message>
        <source>Around 40 people, lunch included.</source>
        <translation>約 40 名、昼食付き。</translation>
    </message>
    <message>
        <source>Arrival times, drivers, special needs</source>
        <translation>到着時刻、ドライバー、特別な配慮</translation>
    </message>
    <message>
        <source>Ask for new date</source>
        <translation>日付の変更を依頼</translation>
    </message>
    <message>
        <source>Ask for new time</source>
        <translation>時間の変更を依頼</translation>
    </message>
    <message>
        <source>Ask the person who invited you for a new link.</source>
        <translation>招待者に新しいリンクを依頼してください。</translation>
    </message>
    <message>
        <source>Ask to fix info</source>
        <translation>情報の修正を依頼</translation>
    </message>
    <message>
        <source>Assessed on %s</source>
        <translation>評価日：%s</translation>
    </message>
    <message>
        <source>Assessed, then booked, then approved.</source>
        <translation>評価、予約、そして承認。</translation>
    </message>
    <message>
        <source>Assessments that became a booking</source>
        <translation>予約につながった評価</translation>
    </message>
    <message>
        <source>Assign Roles</source>
        <translation>ロールを割り当て</translation>
    </message>
    <message>
        <source>At least %s characters</source>
        <translation>%s 文字以上</translation>
    </message>
    <message>
        <source>At least 2 characters</source>
        <translation>2 文字以上</translation>
    </message>
    <message>
        <source>At least 8 characters</source>
        <translation>8 文字以上</translation>
    </message>
    <message>
        <source>At least one role must be selected.</source>
        <translation>ロールを 1 つ以上選択してください。</translation>
    </message>
    <message>
        <source>Attach File</source>
        <translation>ファイルを添付</translation>
    </message>
    <message>
        <source>Attach Head Approval</source>
        <translation>責任者の承認を添付</translation>
    </message>
    <message>
        <source>Attachments (%s)</source>
        <translation>添付ファイル（%s）</translation>
    </message>
    <message>
        <source>Attachments (Optional)</source>
        <translation>添付ファイル（任意）</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>Attendees (%s)</source>
        <translation>参加者（%s）</translation>
    </message>
    <message>
        <source>Attendees (Optional)</source>
        <translation>参加者（任意）</translation>
    </message>
    <message>
        <source>Attendees exceeds room capacity of %s</source>
        <translation>参加人数が会議室の定員（%s 名）を超えています</translation>
    </message>
    <message>
        <source>Atualizar Agora</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Atualização Obrigatória</source>
        <translation>更新が必要です</translation>
    </message>
    <message>
        <source>Atualize agora para continuar usando o app.</source>
        <translation>アプリを引き続き使用するには、今すぐ更新してください。</translation>
    </message>
    <message>
        <source>Atualize para continuar usando o app.</source>
        <translation>アプリを引き続き使用するには、更新してください。</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Audit</source>
        <translation>監査</translation>
    </message>
    <message>
        <source>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</source>
        <translation>Av. Brigadeiro Faria Lima 4440, Itaim Bibi, São Paulo - SP, 04538-132</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>利用可能</translation>
    </message>
    <message>
        <source>Available Now</source>
        <translation>現在利用可能</translation>
    </message>
    <message>
        <source>Available times</source>
        <translation>利用可能な時間</translation>
    </message>
    <message>
        <source>Avatar updated successfully!</source>
        <translation>アバターを更新しました！</translation>
    </message>
    <message>
        <source>Average attendees</source>
        <translation>平均参加者数</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>平均コスト</translation>
    </message>
    <message>
        <source>Average fit score</source>
        <translation>平均適合度スコア</translation>
    </message>
    <message>
        <source>Average per dimension, 1 to 5.</source>
        <translation>項目別の平均（1〜5）。</translation>
    </message>
    <message>
        <source>Average score, approved</source>
        <translation>平均スコア（承認済み）</translation>
    </message>
    <message>
        <source>Average score, not approved</source>
        <translation>平均スコア（未承認）</translation>
    </message>
    <message>
        <source>Avg. days to sign off</source>
        <translation>サインオフまでの平均日数</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back to Login</source>
        <translation>ログインに戻る</translation>
    </message>
    <message>
        <source>Back to booking options</source>
        <translation>予約オプションに戻る</translation>
    </message>
    <message>
        <source>Back to sign in</source>
        <translation>サインインに戻る</translation>
    </message>
    <message>
        <source>Badge</source>
        <translation>入館証</translation>
    </message>
    <message>
        <source>Bags prepared</source>
        <translation>バッグ準備済み</translation>
    </message>
    <message>
        <source>Band or music</source>
        <translation>バンドまたは音楽</translation>
    </message>
    <message>
        <source>Banners produced</source>
        <translation>バナー制作済み</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>Before your badge</source>
        <translation>入館証の発行前に</translation>
    </message>
    <message>
        <source>Biometric login failed: %s</source>
        <translation>生体認証ログインに失敗しました：%s</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>Book %s</source>
        <translation>%s を予約</translation>
    </message>
    <message>
        <source>Book a room</source>
        <translation>会議室を予約</translation>
    </message>
    <message>
        <source>Book now</source>
        <translation>今すぐ予約</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>予約済み</translation>
    </message>
    <message>
        <source>Booked by</source>
        <translation>予約者</translation>
    </message>
    <message>
        <source>Booking Details</source>
        <translation>予約の詳細</translation>
    </message>
    <message>
        <source>Booking ID is required</source>
        <translation>予約 ID は必須です</translation>
    </message>
    <message>
        <source>Booking Info</source>
        <translation>予約情報</translation>
    </message>
    <message>
        <source>Booking approved successfully!</source>
        <translation>予約を承認しました！</translation>
    </message>
    <message>
        <source>Booking cancelled</source>
        <translation>予約をキャンセルしました</translation>
    </message>
    <message>
        <source>Booking created successfully!</source>
        <translation>予約を作成しました！</translation>
    </message>
    <message>
        <source>Booking form drawer</source>
        <translation>予約フォームパネル</translation>
    </message>
    <message>
        <source>Booking not found</source>
        <translation>予約が見つかりません</translation>
    </message>
    <message>
        <source>Booking notifications</source>
        <translation>予約の通知</translation>
    </message>
    <message>
        <source>Booking requests will appear here</source>
        <translation>予約リクエストはここに表示されます</translation>
    </message>
    <message>
        <source>Booking rescheduled successfully! Status changed to Under Review.</source>
        <translation>予約の日程を変更しました！ステータスが「審査中」に変わりました。</translation>
    </message>
    <message>
        <source>Booking shared successfully</source>
        <translation>予約を共有しました</translation>
    </message>
    <message>
        <source>Booking updated successfully!</source>
        <translation>予約を更新しました！</translation>
    </message>
    <message>
        <source>Booking updated successfully! Status changed to Under Review.</source>
        <translation>予約を更新しました！ステータスが「審査中」に変わりました。</translation>
    </message>
    <message>
        <source>Booking: %s - %s</source>
        <translation>予約：%s - %s</translation>
    </message>
    <message>
        <source>Bookings</source>
        <translation>予約</translation>
    </message>
    <message>
        <source>Brief description of the organization</source>
        <translation>組織の簡単な説明</translation>
    </message>
    <message>
        <source>Brief summary of your issue</source>
        <translation>問題の概要</translation>
    </message>
    <message>
        <source>Briefing Room</source>
        <translation>ブリーフィングルーム</translation>
    </message>
    <message>
        <source>Bring your
accounts
to Orvo.</source>
        <translation>あなたの
クライアントを
Orvo へ。</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>予算</translation>
    </message>
    <message>
        <source>Budget approved</source>
        <translation>予算承認済み</translation>
    </message>
    <message>
        <source>Budget cycle</source>
        <translation>予算サイクル</translation>
    </message>
    <message>
        <source>Budget list</source>
        <translation>予算リスト</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>バグ</translation>
    </message>
    <message>
        <source>Build the day here. Publishing books the rooms.</source>
        <translation>ここで一日の流れを組み立てます。公開すると会議室が予約されます。</translation>
    </message>
    <message>
        <source>Busiest hours</source>
        <translation>最も混雑する時間帯</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>ビジネス</translation>
    </message>
    <message>
        <source>By vertical</source>
        <translation>業界別</translation>
    </message>
    <message>
        <source>C-level or press will attend</source>
        <translation>経営層または報道が参加する</translation>
    </message>
    <message>
        <source>COMING SOON</source>
        <translation>近日公開</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel Booking</source>
        <translation>予約をキャンセル</translation>
    </message>
    <message>
        <source>Cancel this booking. This can be used for approved bookings that need to be cancelled.</source>
        <translation>この予約をキャンセルします。承認済みの予約をキャンセルする必要がある場合に使用します。</translation>
    </message>
    <message>
        <source>Cancellation Reason</source>
        <translation>キャンセル理由</translation>
    </message>
    <message>
        <source>Cancellation Reason (optional)</source>
        <translation>キャンセル理由（任意）</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Cannot book a date in the past</source>
        <translation>過去の日付は予約できません</translation>
    </message>
    <message>
        <source>Cannot book a time in the past</source>
        <translation>過去の時間は予約できません</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>定員</translation>
    </message>
    <message>
        <source>Capacity: %s</source>
        <translation>定員：%s</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Catering supplier</source>
        <translation>ケータリング業者</translation>
    </message>
    <message>
        <source>Chairs to rent</source>
        <translation>レンタルする椅子</translation>
    </message>
    <message>
        <source>Change
Request</source>
        <translation>修正
依頼</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <source>Change price</source>
        <translation>価格を変更</translation>
    </message>
    <message>
        <source>Change requests raised</source>
        <translation>発生した修正依頼</translation>
    </message>
    <message>
        <source>Change status</source>
        <translation>ステータスを変更</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Check-in</source>
        <translation>チェックイン</translation>
    </message>
    <message>
        <source>Checklist items done</source>
        <translation>完了したチェック項目</translation>
    </message>
    <message>
        <source>Choose New Date</source>
        <translation>新しい日付を選択</translation>
    </message>
    <message>
        <source>Choose a date</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>Choose a password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Choose a room</source>
        <translation>会議室を選択</translation>
    </message>
    <message>
        <source>Choose between a visit or innovation exchange</source>
        <translation>訪問またはイノベーション・エクスチェンジを選択</translation>
    </message>
    <message>
        <source>Choose the type of engagement.</source>
        <translation>エンゲージメントの種類を選択してください。</translation>
    </message>
    <message>
        <source>Choose the type of visit experience</source>
        <translation>訪問体験の種類を選択</translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>フィルターをクリア</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Cleared to book. Orvo Visit, Innovation Exchange and Hackathon are all open — the path above is a recommendation, not a limit.</source>
        <translation>予約可能です。Orvo 訪問、イノベーション・エクスチェンジ、ハッカソンのいずれも選択できます。上記のルートは推奨であり、制限ではありません。</translation>
    </message>
    <message>
        <source>Click on an available date to reschedule</source>
        <translation>日程を変更するには、空いている日付をクリックしてください</translation>
    </message>
    <message>
        <source>Client visits, engagements and events — one front door.</source>
        <translation>クライアント訪問、エンゲージメント、イベントをひとつの窓口で。</translation>
    </message>
    <message>
        <source>Clients assessed</source>
        <translation>評価済みクライアント</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close panel</source>
        <translation>パネルを閉じる</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>クローズ</translation>
    </message>
    <message>
        <source>Cocktail</source>
        <translation>カクテル</translation>
    </message>
    <message>
        <source>Coffee break</source>
        <translation>コーヒーブレイク</translation>
    </message>
    <message>
        <source>Coming soon</source>
        <translation>近日公開</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>今後の予定</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>コマンドパレット</translation>
    </message>
    <message>
        <source>Company name</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>Compressed File</source>
        <translation>圧縮ファイル</translation>
    </message>
    <message>
        <source>Conference Room</source>
        <translation>カンファレンスルーム</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>パスワード（確認）</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>新しいパスワードの確認</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Confirm price</source>
        <translation>価格を確定</translation>
    </message>
    <message>
        <source>Confirmed</source>
        <translation>確定済み</translation>
    </message>
    <message>
        <source>Confirmed by %s</source>
        <translation>確認者：%s</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Connect a watch</source>
        <translation>ウォッチを接続</translation>
    </message>
    <message>
        <source>Content loaded and tested on site</source>
        <translation>現地でコンテンツを読み込みテスト済み</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Corporate e-mail</source>
        <translation>会社のメールアドレス</translation>
    </message>
    <message>
        <source>Corporate user</source>
        <translation>会社のユーザー名</translation>
    </message>
    <message>
        <source>Cost and space</source>
        <translation>コストとスペース</translation>
    </message>
    <message>
        <source>Could not book</source>
        <translation>予約できませんでした</translation>
    </message>
    <message>
        <source>Could not export badges: %s</source>
        <translation>入館証をエクスポートできませんでした：%s</translation>
    </message>
    <message>
        <source>Could not load the dashboard.</source>
        <translation>ダッシュボードを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not load the figures for these filters: the ones shown are for the earlier filters.</source>
        <translation>このフィルターの数値を読み込めませんでした。表示中の数値は以前のフィルターのものです。</translation>
    </message>
    <message>
        <source>Could not load this section.</source>
        <translation>このセクションを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not open the calendar file.</source>
        <translation>カレンダーファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Could not open the calendar.</source>
        <translation>カレンダーを開けませんでした。</translation>
    </message>
    <message>
        <source>Could not print badges: %s</source>
        <translation>入館証を印刷できませんでした：%s</translation>
    </message>
    <message>
        <source>Could not reach the server.</source>
        <translation>サーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>Could not read your fingerprint. Try again.</source>
        <translation>指紋を読み取れませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not save it. Check your connection and try again.</source>
        <translation>保存できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t establish a secure connection. Check the date and time on your device, or try another network.</source>
        <translation>安全な接続を確立できませんでした。デバイスの日付と時刻を確認するか、別のネットワークをお試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server. Try again in a moment.</source>
        <translation>サーバーに接続できませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Create Booking</source>
        <translation>予約を作成</translation>
    </message>
    <message>
        <source>Create Invitation</source>
        <translation>招待を作成</translation>
    </message>
    <message>
        <source>Create New User</source>
        <translation>新規ユーザーを作成</translation>
    </message>
    <message>
        <source>Create Support Ticket</source>
        <translation>サポートチケットを作成</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>作成済み</translation>
    </message>
    <message>
        <source>Created by %s</source>
        <translation>作成者：%s</translation>
    </message>
    <message>
        <source>Creating ticket...</source>
        <translation>チケットを作成中...</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>Customer assessed</source>
        <translation>評価対象のクライアント</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>ダッシュボード</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Days occupied</source>
        <translation>占有日数</translation>
    </message>
    <message>
        <source>Days to decision</source>
        <translation>決定までの日数</translation>
    </message>
    <message>
        <source>Days to proposal</source>
        <translation>提案までの日数</translation>
    </message>
    <message>
        <source>Days to quote</source>
        <translation>見積もりまでの日数</translation>
    </message>
    <message>
        <source>Deal Status</source>
        <translation>商談ステータス</translation>
    </message>
    <message>
        <source>Deal value at stake (BRL)</source>
        <translation>見込み取引額（BRL）</translation>
    </message>
    <message>
        <source>Declare what you need</source>
        <translation>必要なものを申告</translation>
    </message>
    <message>
        <source>Declare what your team needs, with your cost estimate. Marketing confirms the prices and presents the proposal.</source>
        <translation>チームに必要なものを、コストの見積もりとあわせて申告してください。マーケティングが価格を確定し、提案を提示します。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>ユーザーを削除</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message>
        <source>Depois</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Designed narrative, not a generic template.</source>
        <translation>汎用テンプレートではなく、設計されたストーリー。</translation>
    </message>
    <message>
        <source>Detailed description of your issue</source>
        <translation>問題の詳しい説明</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Did the assessment hold up?</source>
        <translation>評価は妥当でしたか？</translation>
    </message>
    <message>
        <source>Dietary restrictions collected</source>
        <translation>食事制限を確認済み</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Discard booking?</source>
        <translation>予約を破棄しますか？</translation>
    </message>
    <message>
        <source>Distinct clients, by their latest visit.</source>
        <translation>重複を除いたクライアント（最新の訪問で分類）。</translation>
    </message>
    <message>
        <source>Do not force a higher score in the next meeting. Use the gaps as prompts.</source>
        <translation>次回のミーティングで無理に高いスコアを狙わないでください。ギャップを話し合いのきっかけにしましょう。</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download APK directly</source>
        <translation>APK を直接ダウンロード</translation>
    </message>
    <message>
        <source>Download File</source>
        <translation>ファイルをダウンロード</translation>
    </message>
    <message>
        <source>Download PDF</source>
        <translation>PDF をダウンロード</translation>
    </message>
    <message>
        <source>Download all (%s)</source>
        <translation>すべてダウンロード（%s）</translation>
    </message>
    <message>
        <source>Download failed: %s</source>
        <translation>ダウンロードに失敗しました：%s</translation>
    </message>
    <message>
        <source>Download for Your Platform</source>
        <translation>お使いのプラットフォーム向けにダウンロード</translation>
    </message>
    <message>
        <source>Download installer (.exe)</source>
        <translation>インストーラー（.exe）をダウンロード</translation>
    </message>
    <message>
        <source>Download tar.gz</source>
        <translation>tar.gz をダウンロード</translation>
    </message>
    <message>
        <source>Downloaded: %s</source>
        <translation>ダウンロード完了：%s</translation>
    </message>
    <message>
        <source>Downloading %s</source>
        <translation>%s をダウンロード中</translation>
    </message>
    <message>
        <source>Downloading document...</source>
        <translation>ドキュメントをダウンロード中...</translation>
    </message>
    <message>
        <source>Downloads an .ics file.</source>
        <translation>.ics ファイルをダウンロードします。</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>ENGAGEMENT · DATE</source>
        <translation>エンゲージメント · 日付</translation>
    </message>
    <message>
        <source>Each pole reviews its own part</source>
        <translation>各部門が担当部分を確認します</translation>
    </message>
    <message>
        <source>Each pole reviews its own part. Ping whoever is still pending.</source>
        <translation>各部門が担当部分を確認します。未対応の人には声をかけましょう。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Edit Needed</source>
        <translation>修正が必要</translation>
    </message>
    <message>
        <source>Edit Requested</source>
        <translation>修正依頼済み</translation>
    </message>
    <message>
        <source>Edit Room Booking</source>
        <translation>会議室予約を編集</translation>
    </message>
    <message>
        <source>Edit block</source>
        <translation>ブロックを編集</translation>
    </message>
    <message>
        <source>Edit information</source>
        <translation>情報を編集</translation>
    </message>
    <message>
        <source>Edit requested</source>
        <translation>修正依頼済み</translation>
    </message>
    <message>
        <source>Edit requested successfully</source>
        <translation>修正を依頼しました</translation>
    </message>
    <message>
        <source>Effort measured from the system, quality from post-event ratings.</source>
        <translation>労力はシステムで計測、品質はイベント後の評価から。</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Email (optional)</source>
        <translation>メールアドレス（任意）</translation>
    </message>
    <message>
        <source>Email is required</source>
        <translation>メールアドレスは必須です</translation>
    </message>
    <message>
        <source>Email*</source>
        <translation>メールアドレス*</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>社員番号</translation>
    </message>
    <message>
        <source>Employee ID is required</source>
        <translation>社員番号は必須です</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>End time must be after start time</source>
        <translation>終了時刻は開始時刻より後にしてください</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>エンゲージメント</translation>
    </message>
    <message>
        <source>Engagement Details</source>
        <translation>エンゲージメントの詳細</translation>
    </message>
    <message>
        <source>Engagement Type</source>
        <translation>エンゲージメントの種類</translation>
    </message>
    <message>
        <source>Engagement validated</source>
        <translation>エンゲージメント検証済み</translation>
    </message>
    <message>
        <source>Engagements</source>
        <translation>エンゲージメント</translation>
    </message>
    <message>
        <source>Engagements, events and room bookings on one axis.</source>
        <translation>エンゲージメント、イベント、会議室予約を同じ軸で。</translation>
    </message>
    <message>
        <source>Enter a quantity of at least 1.</source>
        <translation>1 以上の数量を入力してください。</translation>
    </message>
    <message>
        <source>Enter a valid email</source>
        <translation>有効なメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Enter a valid price.</source>
        <translation>有効な価格を入力してください。</translation>
    </message>
    <message>
        <source>Enter new password</source>
        <translation>新しいパスワードを入力</translation>
    </message>
    <message>
        <source>Enter the organization/company name</source>
        <translation>組織名／会社名を入力</translation>
    </message>
    <message>
        <source>Enter your employee ID</source>
        <translation>社員番号を入力</translation>
    </message>
    <message>
        <source>Enter your full name</source>
        <translation>氏名を入力</translation>
    </message>
    <message>
        <source>Enter your password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Enterprise Solution</source>
        <translation>エンタープライズソリューション</translation>
    </message>
    <message>
        <source>Enterprise-grade scheduling system for modern offices.
Manage visits, room bookings, and capacity with real-time
notifications across all platforms.</source>
        <translation>モダンオフィス向けのエンタープライズ級スケジューリングシステム。
訪問、会議室予約、収容人数を、全プラットフォームの
リアルタイム通知で管理。</translation>
    </message>
    <message>
        <source>Erro ao reproduzir áudio</source>
        <translation>音声の再生中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Error Loading Booking</source>
        <translation>予約の読み込みエラー</translation>
    </message>
    <message>
        <source>Error Loading Bookings</source>
        <translation>予約一覧の読み込みエラー</translation>
    </message>
    <message>
        <source>Error approving booking: %s</source>
        <translation>予約の承認中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error cancelling booking: %s</source>
        <translation>予約のキャンセル中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error copying link: %s</source>
        <translation>リンクのコピー中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error creating booking: %s</source>
        <translation>予約の作成中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error creating ticket: %s</source>
        <translation>チケットの作成中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error loading agenda</source>
        <translation>アジェンダの読み込みエラー</translation>
    </message>
    <message>
        <source>Error loading availability: %s</source>
        <translation>空き状況の読み込み中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error loading draft: %s</source>
        <translation>下書きの読み込み中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error loading notifications</source>
        <translation>通知の読み込みエラー</translation>
    </message>
    <message>
        <source>Error loading rooms</source>
        <translation>会議室の読み込みエラー</translation>
    </message>
    <message>
        <source>Error opening download link: %s</source>
        <translation>ダウンロードリンクを開く際にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error picking file: %s</source>
        <translation>ファイルの選択中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error requesting edit: %s</source>
        <translation>修正の依頼中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error requesting reschedule: %s</source>
        <translation>日程変更の依頼中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error rescheduling booking: %s</source>
        <translation>予約の日程変更中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error sending GIF: %s</source>
        <translation>GIF の送信中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error sending message: %s</source>
        <translation>メッセージの送信中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error sharing: %s</source>
        <translation>共有中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error updating booking: %s</source>
        <translation>予約の更新中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error updating status: %s</source>
        <translation>ステータスの更新中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error uploading files: %s</source>
        <translation>ファイルのアップロード中にエラーが発生しました：%s</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>エラー：%s</translation>
    </message>
    <message>
        <source>Estimated cost (BRL)</source>
        <translation>見積費用（BRL）</translation>
    </message>
    <message>
        <source>Estimated unit cost (optional)</source>
        <translation>見積単価（任意）</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Event &amp; Deal Information</source>
        <translation>イベントと商談の情報</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>イベントの種類</translation>
    </message>
    <message>
        <source>Event added to your calendar successfully!</source>
        <translation>イベントをカレンダーに追加しました！</translation>
    </message>
    <message>
        <source>Event at Orvo</source>
        <translation>Orvo でのイベント</translation>
    </message>
    <message>
        <source>Event day</source>
        <translation>イベント当日</translation>
    </message>
    <message>
        <source>Event days</source>
        <translation>イベント日数</translation>
    </message>
    <message>
        <source>Event name is required</source>
        <translation>イベント名は必須です</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Events and room bookings side by side.</source>
        <translation>イベントと会議室予約をひと目で。</translation>
    </message>
    <message>
        <source>Every block needs a name.</source>
        <translation>すべてのブロックに名前が必要です。</translation>
    </message>
    <message>
        <source>Every team declares what it needs; you confirm the prices and present the proposal.</source>
        <translation>各チームが必要なものを申告し、あなたが価格を確定して提案を提示します。</translation>
    </message>
    <message>
        <source>Everyone in an area has to sign off before it closes.</source>
        <translation>部門内の全員がサインオフすると、その部門が完了します。</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Everything at Orvo</source>
        <translation>Orvo のすべて</translation>
    </message>
    <message>
        <source>Everything in your queue is signed off.</source>
        <translation>キュー内の項目はすべてサインオフ済みです。</translation>
    </message>
    <message>
        <source>Excel Spreadsheet</source>
        <translation>Excel スプレッドシート</translation>
    </message>
    <message>
        <source>Expected outcomes defined</source>
        <translation>期待される成果を定義済み</translation>
    </message>
    <message>
        <source>Experiences asked for.</source>
        <translation>希望された体験。</translation>
    </message>
    <message>
        <source>Experiences to build: prototypes, immersive, video, demos.</source>
        <translation>構築する体験：プロトタイプ、イマーシブ、動画、デモ。</translation>
    </message>
    <message>
        <source>Experiences to deliver</source>
        <translation>提供する体験</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Expires in 7 days</source>
        <translation>7 日後に期限切れ</translation>
    </message>
    <message>
        <source>Explain what needs to be edited...</source>
        <translation>修正が必要な内容を説明してください...</translation>
    </message>
    <message>
        <source>Explain why reschedule is needed...</source>
        <translation>日程変更が必要な理由を説明してください...</translation>
    </message>
    <message>
        <source>Explain why this booking is cancelled...</source>
        <translation>この予約をキャンセルする理由を説明してください...</translation>
    </message>
    <message>
        <source>External partner</source>
        <translation>外部パートナー</translation>
    </message>
    <message>
        <source>Extra screens or projectors</source>
        <translation>追加のスクリーンまたはプロジェクター</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to book room: %s</source>
        <translation>会議室の予約に失敗しました：%s</translation>
    </message>
    <message>
        <source>Failed to download audio</source>
        <translation>音声のダウンロードに失敗しました</translation>
    </message>
    <message>
        <source>Failed to load PDF: %s</source>
        <translation>PDF の読み込みに失敗しました：%s</translation>
    </message>
    <message>
        <source>Failed to load image</source>
        <translation>画像の読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Failed to load questionnaire</source>
        <translation>アンケートの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Failed to open document: %s</source>
        <translation>ドキュメントを開けませんでした：%s</translation>
    </message>
    <message>
        <source>Failed to share booking</source>
        <translation>予約の共有に失敗しました</translation>
    </message>
    <message>
        <source>Failed to start the download</source>
        <translation>ダウンロードを開始できませんでした</translation>
    </message>
    <message>
        <source>Failed to upload %s</source>
        <translation>%s のアップロードに失敗しました</translation>
    </message>
    <message>
        <source>Failed to upload %s: %s</source>
        <translation>%s をアップロードできませんでした: %s</translation>
    </message>
    <message>
        <source>Fallback ready if something fails</source>
        <translation>不具合時の代替策を準備済み</translation>
    </message>
    <message>
        <source>Feature Request</source>
        <translation>機能リクエスト</translation>
    </message>
    <message>
        <source>Feature Rich</source>
        <translation>豊富な機能</translation>
    </message>
    <message>
        <source>Feedback after the event goes to each pole separately — each team hears about its own part of the day.</source>
        <translation>イベント後のフィードバックは部門ごとに届きます。各チームが自分の担当部分について知ることができます。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>File too large. Maximum size is %sMB</source>
        <translation>ファイルが大きすぎます。最大サイズは %sMB です</translation>
    </message>
    <message>
        <source>File type: %s
Size: %s</source>
        <translation>ファイルの種類：%s
サイズ：%s</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Fill for testing</source>
        <translation>テスト用に入力</translation>
    </message>
    <message>
        <source>Fill with mock data</source>
        <translation>モックデータで入力</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Finishing the previous voice message…</source>
        <translation>前のボイスメッセージを仕上げています…</translation>
    </message>
    <message>
        <source>Finishing the voice message…</source>
        <translation>ボイスメッセージを仕上げています…</translation>
    </message>
    <message>
        <source>First response</source>
        <translation>初回応答</translation>
    </message>
    <message>
        <source>Five questions before picking a date. The goal is not to approve or reject the Client — it is to choose the right entry speed.</source>
        <translation>日付を選ぶ前に 5 つの質問にお答えください。目的はクライアントを承認・却下することではなく、適切な進め方のスピードを選ぶことです。</translation>
    </message>
    <message>
        <source>Food &amp; beverage</source>
        <translation>飲食</translation>
    </message>
    <message>
        <source>Four rooms,
by the
hour.</source>
        <translation>4 つの会議室を、
1 時間単位で
予約。</translation>
    </message>
    <message>
        <source>Free all day</source>
        <translation>終日空き</translation>
    </message>
    <message>
        <source>Free now</source>
        <translation>現在空き</translation>
    </message>
    <message>
        <source>From the first need to the proposal.</source>
        <translation>最初のニーズから提案まで。</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Full name (optional)</source>
        <translation>氏名（任意）</translation>
    </message>
    <message>
        <source>Full name*</source>
        <translation>氏名*</translation>
    </message>
    <message>
        <source>Funding</source>
        <translation>資金</translation>
    </message>
    <message>
        <source>Furniture &amp; equipment</source>
        <translation>家具・機材</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <source>Giveaways in stock</source>
        <translation>ノベルティの在庫あり</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Goes to the person as a message.</source>
        <translation>メッセージとして本人に送信されます。</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google カレンダー</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>わかりました</translation>
    </message>
    <message>
        <source>Green is free. Orange shows until when.</source>
        <translation>緑は空き、オレンジはいつまで使用中かを示します。</translation>
    </message>
    <message>
        <source>Guided session where the client builds something.</source>
        <translation>顧客が何かを作るガイド付きセッション。</translation>
    </message>
    <message>
        <source>Hackathon</source>
        <translation>ハッカソン</translation>
    </message>
    <message>
        <source>Hackathon (full day)</source>
        <translation>ハッカソン（終日）</translation>
    </message>
    <message>
        <source>Hands-on workshop</source>
        <translation>ハンズオンワークショップ</translation>
    </message>
    <message>
        <source>Hardware checked (audio, video, AR)</source>
        <translation>ハードウェア確認済み（音声、映像、AR）</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>パスワードを非表示</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Hotel booked</source>
        <translation>ホテル予約済み</translation>
    </message>
    <message>
        <source>Hours booked over open hours.</source>
        <translation>営業時間に対する予約時間の割合。</translation>
    </message>
    <message>
        <source>How a request becomes an event</source>
        <translation>リクエストがイベントになるまで</translation>
    </message>
    <message>
        <source>How did each team do?</source>
        <translation>各チームの対応はいかがでしたか？</translation>
    </message>
    <message>
        <source>How many kits</source>
        <translation>キットの数</translation>
    </message>
    <message>
        <source>How many meals</source>
        <translation>何食</translation>
    </message>
    <message>
        <source>How many people</source>
        <translation>何人</translation>
    </message>
    <message>
        <source>How many?</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>How ready the clients being assessed are.</source>
        <translation>評価中のクライアントの準備度。</translation>
    </message>
    <message>
        <source>How the assessed clients landed.</source>
        <translation>評価済みクライアントの判定結果。</translation>
    </message>
    <message>
        <source>How the space is used</source>
        <translation>スペースの使われ方</translation>
    </message>
    <message>
        <source>How urgent it is</source>
        <translation>緊急度</translation>
    </message>
    <message>
        <source>How your name should appear</source>
        <translation>名前の表示方法</translation>
    </message>
    <message>
        <source>I agree, show my badge</source>
        <translation>同意して入館証を表示</translation>
    </message>
    <message>
        <source>I would rather not</source>
        <translation>同意しない</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Image must be less than 10MB</source>
        <translation>画像は 10MB 未満にしてください</translation>
    </message>
    <message>
        <source>Immersive Room: projection, sound and interaction.</source>
        <translation>イマーシブルーム：投影、音響、インタラクション。</translation>
    </message>
    <message>
        <source>Immersive experience</source>
        <translation>イマーシブ体験</translation>
    </message>
    <message>
        <source>Improvement</source>
        <translation>改善</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>対応中</translation>
    </message>
    <message>
        <source>In review because</source>
        <translation>審査理由</translation>
    </message>
    <message>
        <source>In the proposal</source>
        <translation>提案に採用</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Information was edited</source>
        <translation>情報が編集されました</translation>
    </message>
    <message>
        <source>Initial proposal to each team</source>
        <translation>各チームへの初回提案</translation>
    </message>
    <message>
        <source>Innovation Exchange</source>
        <translation>イノベーション・エクスチェンジ</translation>
    </message>
    <message>
        <source>Innovation Exchange (7h)</source>
        <translation>イノベーション・エクスチェンジ（7 時間）</translation>
    </message>
    <message>
        <source>Integrity check done</source>
        <translation>コンプライアンス確認済み</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>社内</translation>
    </message>
    <message>
        <source>Internal notes</source>
        <translation>社内メモ</translation>
    </message>
    <message>
        <source>Invalid email</source>
        <translation>無効なメールアドレスです</translation>
    </message>
    <message>
        <source>Invalid time.</source>
        <translation>無効な時刻です。</translation>
    </message>
    <message>
        <source>Invitation created successfully!</source>
        <translation>招待を作成しました！</translation>
    </message>
    <message>
        <source>Invitation link copied to clipboard!</source>
        <translation>招待リンクをクリップボードにコピーしました！</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>招待</translation>
    </message>
    <message>
        <source>It is never sold, and you can ask us to remove it at any time.</source>
        <translation>販売されることは一切なく、いつでも削除を依頼できます。</translation>
    </message>
    <message>
        <source>It is the first part of your corporate e-mail — everything before the @.</source>
        <translation>会社のメールアドレスの前半部分、つまり @ より前の部分です。</translation>
    </message>
    <message>
        <source>Items still unpriced</source>
        <translation>価格未設定の項目</translation>
    </message>
    <message>
        <source>Joined %s</source>
        <translation>参加日：%s</translation>
    </message>
    <message>
        <source>Just flag what you already know. Each team turns this into the detailed plan with you afterwards — you do not need numbers or suppliers here.</source>
        <translation>わかっていることだけを挙げてください。詳細な計画は後で各チームが一緒に作成します。ここで数字や業者を記入する必要はありません。</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>Keep Editing</source>
        <translation>編集を続ける</translation>
    </message>
    <message>
        <source>Keep badge visible at all times</source>
        <translation>入館証は常に見える位置に着用してください</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Kiosk</source>
        <translation>キオスク</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Layout defined</source>
        <translation>レイアウト決定済み</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>不採用</translation>
    </message>
    <message>
        <source>Letters, numbers, dots, hyphen and underscore only</source>
        <translation>英字、数字、ドット、ハイフン、アンダースコアのみ使用できます</translation>
    </message>
    <message>
        <source>Link copied to clipboard</source>
        <translation>リンクをクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Linux</source>
        <translation>Linux</translation>
    </message>
    <message>
        <source>Load More</source>
        <translation>さらに読み込む</translation>
    </message>
    <message>
        <source>Load more</source>
        <translation>さらに読み込む</translation>
    </message>
    <message>
        <source>Loading available periods...</source>
        <translation>利用可能な時間帯を読み込み中...</translation>
    </message>
    <message>
        <source>Local transport arranged</source>
        <translation>現地の交通手段を手配済み</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Logistics</source>
        <translation>ロジスティクス</translation>
    </message>
    <message>
        <source>Logistics details</source>
        <translation>ロジスティクスの詳細</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Look at the agenda before trying again.</source>
        <translation>もう一度試す前にアジェンダを確認してください。</translation>
    </message>
    <message>
        <source>Look at the area&apos;s sign-off before trying again.</source>
        <translation>もう一度試す前に部門の承認を確認してください。</translation>
    </message>
    <message>
        <source>Someone else saved this checklist meanwhile. It now shows their changes with yours: look it over and save again.</source>
        <translation>その間に別の人がこのチェックリストを保存しました。相手の変更とあなたの変更が両方表示されています。確認してからもう一度保存してください。</translation>
    </message>
    <message>
        <source>Look at the booking&apos;s status before trying again.</source>
        <translation>もう一度試す前に予約のステータスを確認してください。</translation>
    </message>
    <message>
        <source>Look at the budget before trying again.</source>
        <translation>もう一度試す前に予算を確認してください。</translation>
    </message>
    <message>
        <source>This was saved after all: the budget shows it, and nothing was sent again.</source>
        <translation>これはすでに保存されていました。予算に表示されており、再送信はしていません。</translation>
    </message>
    <message>
        <source>Look at the invitations list before sending another.</source>
        <translation>別の招待を送る前に招待の一覧を確認してください。</translation>
    </message>
    <message>
        <source>Look at the room&apos;s bookings for that day before booking again.</source>
        <translation>もう一度予約する前に、その日の部屋の予約を確認してください。</translation>
    </message>
    <message>
        <source>Look at the ticket&apos;s status before changing it again.</source>
        <translation>もう一度変更する前にチケットのステータスを確認してください。</translation>
    </message>
    <message>
        <source>Look at the user&apos;s details before trying again.</source>
        <translation>もう一度試す前にユーザーの情報を確認してください。</translation>
    </message>
    <message>
        <source>Look at the watch: it signs in once the code is accepted.</source>
        <translation>ウォッチを確認してください。コードが受け付けられるとサインインします。</translation>
    </message>
    <message>
        <source>Look at your profile before trying again.</source>
        <translation>もう一度試す前にプロフィールを確認してください。</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>昼食</translation>
    </message>
    <message>
        <source>Manage Roles</source>
        <translation>ロールを管理</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>マネージャー</translation>
    </message>
    <message>
        <source>Maria Silva</source>
        <translation>Maria Silva</translation>
    </message>
    <message>
        <source>Mark all as read</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>すべて既読</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>マーケティング</translation>
    </message>
    <message>
        <source>Marketing confirms the final price.</source>
        <translation>最終価格はマーケティングが確定します。</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>資材</translation>
    </message>
    <message>
        <source>Max: %s</source>
        <translation>最大：%s</translation>
    </message>
    <message>
        <source>Maximum 6 files allowed</source>
        <translation>ファイルは最大 6 個までです</translation>
    </message>
    <message>
        <source>May need an external partner or equipment</source>
        <translation>外部パートナーや機材が必要な場合あり</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Message (optional)</source>
        <translation>メッセージ（任意）</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>Min. 8 characters</source>
        <translation>8 文字以上</translation>
    </message>
    <message>
        <source>Missing required booking information</source>
        <translation>必須の予約情報が不足しています</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>午前</translation>
    </message>
    <message>
        <source>Most frequent</source>
        <translation>常連クライアント</translation>
    </message>
    <message>
        <source>Most requested</source>
        <translation>リクエスト上位</translation>
    </message>
    <message>
        <source>Multi-day collaborative hackathon event</source>
        <translation>複数日にわたる共同ハッカソンイベント</translation>
    </message>
    <message>
        <source>Multi-day innovation session with 5 weeks preparation</source>
        <translation>5 週間の準備期間を伴う複数日のイノベーションセッション</translation>
    </message>
    <message>
        <source>Must be at least 1</source>
        <translation>1 以上にしてください</translation>
    </message>
    <message>
        <source>Must include uppercase, lowercase, number, and special character</source>
        <translation>大文字、小文字、数字、特殊文字を含める必要があります</translation>
    </message>
    <message>
        <source>My Area</source>
        <translation>担当部門</translation>
    </message>
    <message>
        <source>My Bookings</source>
        <translation>マイ予約</translation>
    </message>
    <message>
        <source>My area</source>
        <translation>担当部門</translation>
    </message>
    <message>
        <source>My watch</source>
        <translation>マイウォッチ</translation>
    </message>
    <message>
        <source>NEEDS EDIT</source>
        <translation>修正が必要</translation>
    </message>
    <message>
        <source>NEEDS RESCHEDULE</source>
        <translation>日程変更が必要</translation>
    </message>
    <message>
        <source>NOT APPROVED</source>
        <translation>未承認</translation>
    </message>
    <message>
        <source>NOW</source>
        <translation>開催中</translation>
    </message>
    <message>
        <source>NPS and effort per team</source>
        <translation>チームごとの NPS と労力</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>氏名</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>氏名は空欄にできません</translation>
    </message>
    <message>
        <source>Name is required</source>
        <translation>氏名は必須です</translation>
    </message>
    <message>
        <source>Name must be at least 2 characters</source>
        <translation>氏名は 2 文字以上にしてください</translation>
    </message>
    <message>
        <source>Name or squad</source>
        <translation>名前またはチーム</translation>
    </message>
    <message>
        <source>Naming, key visual and applied pieces for the event.</source>
        <translation>イベントの名称、キービジュアル、展開物。</translation>
    </message>
    <message>
        <source>Need
Reschedule</source>
        <translation>日程変更
が必要</translation>
    </message>
    <message>
        <source>Need an external partner</source>
        <translation>外部パートナーが必要</translation>
    </message>
    <message>
        <source>Needs %s business days of notice. First available: %s</source>
        <translation>%s 営業日前までの予約が必要です。最短の空き：%s</translation>
    </message>
    <message>
        <source>Needs an external partner</source>
        <translation>外部パートナーが必要</translation>
    </message>
    <message>
        <source>Needs edit</source>
        <translation>修正が必要</translation>
    </message>
    <message>
        <source>Needs food or drinks</source>
        <translation>飲食が必要</translation>
    </message>
    <message>
        <source>Needs printed material or giveaways</source>
        <translation>印刷物やノベルティが必要</translation>
    </message>
    <message>
        <source>Needs reschedule</source>
        <translation>日程変更が必要</translation>
    </message>
    <message>
        <source>Needs space beyond the usual rooms</source>
        <translation>通常の部屋以外のスペースが必要</translation>
    </message>
    <message>
        <source>New Booking</source>
        <translation>新規予約</translation>
    </message>
    <message>
        <source>New Invitation</source>
        <translation>新規招待</translation>
    </message>
    <message>
        <source>New Notification</source>
        <translation>新しい通知</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>New Requests</source>
        <translation>新しいリクエスト</translation>
    </message>
    <message>
        <source>New Ticket</source>
        <translation>新規チケット</translation>
    </message>
    <message>
        <source>New ticket</source>
        <translation>新規チケット</translation>
    </message>
    <message>
        <source>New User</source>
        <translation>新規ユーザー</translation>
    </message>
    <message>
        <source>New code</source>
        <translation>新しいコードを取得</translation>
    </message>
    <message>
        <source>New password must be at least 8 characters</source>
        <translation>新しいパスワードは 8 文字以上にしてください</translation>
    </message>
    <message>
        <source>New request</source>
        <translation>新規リクエスト</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next badge</source>
        <translation>次の入館証</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>翌月</translation>
    </message>
    <message>
        <source>Next steps planned</source>
        <translation>次のステップを計画済み</translation>
    </message>
    <message>
        <source>Next time, enter with a touch instead of typing your password.</source>
        <translation>次回からは、パスワードを入力せずにタッチでサインインできます。</translation>
    </message>
    <message>
        <source>Next up</source>
        <translation>次の予定</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>翌週</translation>
    </message>
    <message>
        <source>Nickname (login)</source>
        <translation>ニックネーム（ログイン名）</translation>
    </message>
    <message>
        <source>Nickname is required</source>
        <translation>ニックネームは必須です</translation>
    </message>
    <message>
        <source>Nickname must be at least 2 characters</source>
        <translation>ニックネームは 2 文字以上にしてください</translation>
    </message>
    <message>
        <source>No Bookings Yet</source>
        <translation>予約はまだありません</translation>
    </message>
    <message>
        <source>No QARN account set — there is nobody to send the proposal to.</source>
        <translation>QARN アカウントが設定されていません。提案の送付先がありません。</translation>
    </message>
    <message>
        <source>No account yet? Request access</source>
        <translation>アカウントをお持ちでないですか？アクセスを申請</translation>
    </message>
    <message>
        <source>No activity logs found</source>
        <translation>操作ログが見つかりません</translation>
    </message>
    <message>
        <source>No agenda published in this range.</source>
        <translation>この期間に公開されたアジェンダはありません。</translation>
    </message>
    <message>
        <source>No agenda yet.</source>
        <translation>アジェンダはまだありません。</translation>
    </message>
    <message>
        <source>No assessment data for this range yet.</source>
        <translation>この期間の評価データはまだありません。</translation>
    </message>
    <message>
        <source>No attendees added yet. Click &quot;Add Attendee&quot; to add visitor information.</source>
        <translation>参加者はまだ追加されていません。「参加者を追加」をクリックして来訪者情報を追加してください。</translation>
    </message>
    <message>
        <source>No attendees registered yet</source>
        <translation>登録済みの参加者はまだいません</translation>
    </message>
    <message>
        <source>No available time slots for this date</source>
        <translation>この日付に利用可能な時間枠はありません</translation>
    </message>
    <message>
        <source>No biometrics enrolled on this device.</source>
        <translation>このデバイスには生体認証が登録されていません。</translation>
    </message>
    <message>
        <source>No bookings on weekends</source>
        <translation>週末は予約できません</translation>
    </message>
    <message>
        <source>No budget in this range.</source>
        <translation>この期間の予算はありません。</translation>
    </message>
    <message>
        <source>No connection to the server. Your session and your work are kept.</source>
        <translation>サーバーに接続できません。セッションと作業内容は保持されています。</translation>
    </message>
    <message>
        <source>No conversations yet</source>
        <translation>会話はまだありません</translation>
    </message>
    <message>
        <source>No data for this period yet.</source>
        <translation>この期間のデータはまだありません。</translation>
    </message>
    <message>
        <source>No decision yet.</source>
        <translation>まだ決定していません。</translation>
    </message>
    <message>
        <source>No events</source>
        <translation>イベントはありません</translation>
    </message>
    <message>
        <source>No events this month</source>
        <translation>今月のイベントはありません</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>履歴はまだありません</translation>
    </message>
    <message>
        <source>No internet connection. Check your Wi-Fi or mobile data.</source>
        <translation>インターネットに接続されていません。Wi-Fi またはモバイルデータを確認してください。</translation>
    </message>
    <message>
        <source>No invitations found</source>
        <translation>招待が見つかりません</translation>
    </message>
    <message>
        <source>No microphone</source>
        <translation>マイクがありません</translation>
    </message>
    <message>
        <source>No more free slots today</source>
        <translation>本日の空き枠はもうありません</translation>
    </message>
    <message>
        <source>No more notifications</source>
        <translation>これ以上通知はありません</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>通知はありません</translation>
    </message>
    <message>
        <source>No post-event ratings yet.</source>
        <translation>イベント後の評価はまだありません。</translation>
    </message>
    <message>
        <source>No questionnaire answers available</source>
        <translation>アンケートの回答はありません</translation>
    </message>
    <message>
        <source>No replies yet.</source>
        <translation>返信はまだありません。</translation>
    </message>
    <message>
        <source>No room</source>
        <translation>会議室なし</translation>
    </message>
    <message>
        <source>No tickets in this range.</source>
        <translation>この期間のチケットはありません。</translation>
    </message>
    <message>
        <source>No tickets yet</source>
        <translation>チケットはまだありません</translation>
    </message>
    <message>
        <source>No time slots available for this date</source>
        <translation>この日付に利用可能な時間枠はありません</translation>
    </message>
    <message>
        <source>No users found</source>
        <translation>ユーザーが見つかりません</translation>
    </message>
    <message>
        <source>Nobody holds this area yet — ask an admin to assign it.</source>
        <translation>この部門の担当者がまだいません。管理者に割り当てを依頼してください。</translation>
    </message>
    <message>
        <source>Not Approved</source>
        <translation>未承認</translation>
    </message>
    <message>
        <source>Not Required</source>
        <translation>不要</translation>
    </message>
    <message>
        <source>Not approved</source>
        <translation>未承認</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Not sent yet</source>
        <translation>未送信</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>未指定</translation>
    </message>
    <message>
        <source>Nothing declared yet.</source>
        <translation>まだ何も申告されていません。</translation>
    </message>
    <message>
        <source>Nothing here yet.</source>
        <translation>まだ何もありません。</translation>
    </message>
    <message>
        <source>Nothing in this range.</source>
        <translation>この期間には何もありません。</translation>
    </message>
    <message>
        <source>Nothing matches that.</source>
        <translation>一致する項目はありません。</translation>
    </message>
    <message>
        <source>Nothing scheduled today.</source>
        <translation>本日の予定はありません。</translation>
    </message>
    <message>
        <source>Nothing today.</source>
        <translation>今日は何もありません。</translation>
    </message>
    <message>
        <source>Nothing waiting on you.</source>
        <translation>対応待ちの項目はありません。</translation>
    </message>
    <message>
        <source>Notification deleted</source>
        <translation>通知を削除しました</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Nova Versão Disponível</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Nova Versão:</source>
        <translation>新しいバージョン：</translation>
    </message>
    <message>
        <source>Nova versão disponível!</source>
        <translation>新しいバージョンが利用可能です！</translation>
    </message>
    <message>
        <source>Novidades:</source>
        <translation>新機能：</translation>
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
        <translation>目的 / 関心事</translation>
    </message>
    <message>
        <source>Objective / Interest in Orvo (optional)</source>
        <translation>目的 / Orvo への関心（任意）</translation>
    </message>
    <message>
        <source>Of those, approved</source>
        <translation>うち承認済み</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Once it is in, your calendar shows the time as busy.</source>
        <translation>追加すると、カレンダーのその時間が「予定あり」になります。</translation>
    </message>
    <message>
        <source>One access badge is generated per person.</source>
        <translation>入館証は 1 人につき 1 枚発行されます。</translation>
    </message>
    <message>
        <source>One app, every device. Seamless synchronization across all platforms.</source>
        <translation>ひとつのアプリで、すべてのデバイスに。全プラットフォームでシームレスに同期。</translation>
    </message>
    <message>
        <source>One lowercase letter</source>
        <translation>小文字 1 文字</translation>
    </message>
    <message>
        <source>One number</source>
        <translation>数字 1 文字</translation>
    </message>
    <message>
        <source>One person per pole signs off</source>
        <translation>各部門 1 名がサインオフ</translation>
    </message>
    <message>
        <source>One special character</source>
        <translation>特殊文字 1 文字</translation>
    </message>
    <message>
        <source>One uppercase letter</source>
        <translation>大文字 1 文字</translation>
    </message>
    <message>
        <source>One-time password</source>
        <translation>ワンタイムパスワード</translation>
    </message>
    <message>
        <source>Only days that are still open can be picked.</source>
        <translation>まだ空きのある日のみ選択できます。</translation>
    </message>
    <message>
        <source>Only letters, numbers, dots and underscores</source>
        <translation>英字、数字、ドット、アンダースコアのみ</translation>
    </message>
    <message>
        <source>Only the part before the @ of your corporate e-mail.</source>
        <translation>会社のメールアドレスの @ より前の部分のみ。</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>オープン</translation>
    </message>
    <message>
        <source>Open Orvo Desk</source>
        <translation>Orvo Desk を開く</translation>
    </message>
    <message>
        <source>Open Orvo Desk on your phone and enter</source>
        <translation>スマートフォンで Orvo Desk を開き、次のコードを入力</translation>
    </message>
    <message>
        <source>Open a ticket and the support team answers here.</source>
        <translation>チケットを作成すると、サポートチームがここで回答します。</translation>
    </message>
    <message>
        <source>Open badge</source>
        <translation>入館証を表示</translation>
    </message>
    <message>
        <source>Open notification</source>
        <translation>通知を開く</translation>
    </message>
    <message>
        <source>Open the app on your watch and type the code it shows.</source>
        <translation>ウォッチでアプリを開き、表示されたコードを入力してください。</translation>
    </message>
    <message>
        <source>Opens ready to save.</source>
        <translation>すぐに保存できる状態で開きます。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Optional. Tech &amp; Design answers with the full proposal of what will be built and shown.</source>
        <translation>任意。テック＆デザインが、構築・披露する内容の完全な提案で回答します。</translation>
    </message>
    <message>
        <source>Or pull down to refresh</source>
        <translation>または下に引いて更新</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>組織</translation>
    </message>
    <message>
        <source>Organization Description (optional)</source>
        <translation>組織の説明（任意）</translation>
    </message>
    <message>
        <source>Organization Information</source>
        <translation>組織情報</translation>
    </message>
    <message>
        <source>Organization Name</source>
        <translation>組織名</translation>
    </message>
    <message>
        <source>Organization Type</source>
        <translation>組織の種類</translation>
    </message>
    <message>
        <source>Organization name is required</source>
        <translation>組織名は必須です</translation>
    </message>
    <message>
        <source>Orvo Access Ticket
%s - %s
%s</source>
        <translation>Orvo 入館チケット
%s - %s
%s</translation>
    </message>
    <message>
        <source>Orvo Desk | Enterprise Office Visit Scheduling System</source>
        <translation>Orvo Desk | エンタープライズ向けオフィス訪問スケジューリングシステム</translation>
    </message>
    <message>
        <source>Orvo Fit Assessment</source>
        <translation>Orvo 適合度評価</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub · São Paulo</source>
        <translation>Orvo イノベーションハブ · サンパウロ</translation>
    </message>
    <message>
        <source>Orvo Innovation Hub, São Paulo</source>
        <translation>Orvo イノベーションハブ（サンパウロ）</translation>
    </message>
    <message>
        <source>Orvo Visit</source>
        <translation>Orvo 訪問</translation>
    </message>
    <message>
        <source>Orvo Visit (2-4h)</source>
        <translation>Orvo 訪問（2〜4 時間）</translation>
    </message>
    <message>
        <source>Orvo Visit takes a morning or an afternoon, with prep and teardown reserved around it. Innovation Exchange and Hackathon run for days.</source>
        <translation>Orvo 訪問は午前または午後に行われ、前後に準備と撤去の時間が確保されます。イノベーション・エクスチェンジとハッカソンは数日間にわたります。</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Other hours</source>
        <translation>その他の時間</translation>
    </message>
    <message>
        <source>Outcomes</source>
        <translation>成果</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Outside %s-%s. It still works, the team just needs to know.</source>
        <translation>%s〜%s の時間外です。予約は可能ですが、チームに伝えておく必要があります。</translation>
    </message>
    <message>
        <source>Outside opening hours (08:00–19:00).</source>
        <translation>営業時間外です（08:00〜19:00）。</translation>
    </message>
    <message>
        <source>Over time</source>
        <translation>推移</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF ドキュメント</translation>
    </message>
    <message>
        <source>PENDING REVIEW</source>
        <translation>審査待ち</translation>
    </message>
    <message>
        <source>Parking reserved</source>
        <translation>駐車場予約済み</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>パートナー</translation>
    </message>
    <message>
        <source>Partner, if you know it</source>
        <translation>パートナー（わかれば）</translation>
    </message>
    <message>
        <source>Pass this password on to %s. It is shown only now and cannot be recovered later.</source>
        <translation>このパスワードを %s に伝えてください。表示されるのは今だけで、後から取り出すことはできません。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Password changed successfully!</source>
        <translation>パスワードを変更しました！</translation>
    </message>
    <message>
        <source>Password does not meet all requirements</source>
        <translation>パスワードがすべての要件を満たしていません</translation>
    </message>
    <message>
        <source>Password is required</source>
        <translation>パスワードは必須です</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters</source>
        <translation>パスワードは 8 文字以上にしてください</translation>
    </message>
    <message>
        <source>Password must be at least 8 characters with uppercase, lowercase, number, and special character</source>
        <translation>パスワードは 8 文字以上で、大文字、小文字、数字、特殊文字を含める必要があります</translation>
    </message>
    <message>
        <source>Password must contain at least one uppercase letter, one lowercase letter, one number, and one special character</source>
        <translation>パスワードには大文字、小文字、数字、特殊文字をそれぞれ 1 文字以上含める必要があります</translation>
    </message>
    <message>
        <source>Password reset successfully!</source>
        <translation>パスワードをリセットしました！</translation>
    </message>
    <message>
        <source>Password set successfully</source>
        <translation>パスワードを設定しました</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Pasting the whole e-mail works — the part after the @ is dropped for you.</source>
        <translation>メールアドレス全体を貼り付けても大丈夫です。@ 以降は自動的に削除されます。</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>保留中</translation>
    </message>
    <message>
        <source>Pending Approval</source>
        <translation>承認待ち</translation>
    </message>
    <message>
        <source>Pending Approval (%s)</source>
        <translation>承認待ち（%s）</translation>
    </message>
    <message>
        <source>People are coming from out of town</source>
        <translation>遠方から来る人がいる</translation>
    </message>
    <message>
        <source>People from Tech &amp; Design involved</source>
        <translation>関わる Tech &amp; Design のメンバー</translation>
    </message>
    <message>
        <source>People travelling</source>
        <translation>移動する人数</translation>
    </message>
    <message>
        <source>Per format, rejected items excluded.</source>
        <translation>形式別、不採用の項目を除く。</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Photographer or videographer booked</source>
        <translation>カメラマンまたはビデオグラファー手配済み</translation>
    </message>
    <message>
        <source>Photos are taken during the visit, in the rooms and experiences.</source>
        <translation>訪問中、会議室や体験の場で写真が撮影されます。</translation>
    </message>
    <message>
        <source>Physical mockup or model</source>
        <translation>物理モックアップまたは模型</translation>
    </message>
    <message>
        <source>Physical setup people touch, move or play with.</source>
        <translation>触れたり動かしたり遊んだりできる物理的な設置物。</translation>
    </message>
    <message>
        <source>Pick a date, describe the account, wait for approval. Then print one badge per attendee — QR code and lanyard punch mark included.</source>
        <translation>日付を選び、クライアントについて説明し、承認を待ちます。その後、参加者ごとに入館証を 1 枚ずつ印刷します（QR コードとストラップ用パンチ位置付き）。</translation>
    </message>
    <message>
        <source>Pick a day</source>
        <translation>日を選択</translation>
    </message>
    <message>
        <source>Pick a new date</source>
        <translation>新しい日付を選択</translation>
    </message>
    <message>
        <source>Pick a new time</source>
        <translation>新しい時間を選択</translation>
    </message>
    <message>
        <source>Pick a room to see today&apos;s free slots.</source>
        <translation>会議室を選ぶと、今日の空き時間が表示されます。</translation>
    </message>
    <message>
        <source>Pick a time</source>
        <translation>時間を選択</translation>
    </message>
    <message>
        <source>Pick an available day to continue</source>
        <translation>続けるには空いている日を選択してください</translation>
    </message>
    <message>
        <source>Pick at least one day.</source>
        <translation>1 日以上選択してください。</translation>
    </message>
    <message>
        <source>Pick one to continue</source>
        <translation>続けるには 1 つ選択してください</translation>
    </message>
    <message>
        <source>Pick one to continue. Bookings need at least %s business days of notice.</source>
        <translation>続けるには 1 つ選択してください。予約は %s 営業日前までに行う必要があります。</translation>
    </message>
    <message>
        <source>Pick the day and the half of it.</source>
        <translation>日と、午前・午後を選択してください。</translation>
    </message>
    <message>
        <source>Pick the hours.</source>
        <translation>時間を選択してください。</translation>
    </message>
    <message>
        <source>Ping on Teams</source>
        <translation>Teams で連絡</translation>
    </message>
    <message>
        <source>Platform (Optional)</source>
        <translation>プラットフォーム（任意）</translation>
    </message>
    <message>
        <source>Please answer all questions</source>
        <translation>すべての質問に回答してください</translation>
    </message>
    <message>
        <source>Please answer all required questions</source>
        <translation>必須の質問にすべて回答してください</translation>
    </message>
    <message>
        <source>Please answer these questions to help us prepare a tailored experience for you.</source>
        <translation>お客様に合わせた体験を準備するため、以下の質問にご回答ください。</translation>
    </message>
    <message>
        <source>Please answer: %s</source>
        <translation>回答してください：%s</translation>
    </message>
    <message>
        <source>Please arrive 15 minutes early</source>
        <translation>15 分前にお越しください</translation>
    </message>
    <message>
        <source>Please confirm your password</source>
        <translation>パスワードを確認してください</translation>
    </message>
    <message>
        <source>Please enter a description</source>
        <translation>説明を入力してください</translation>
    </message>
    <message>
        <source>Please enter a new password</source>
        <translation>新しいパスワードを入力してください</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>タイトルを入力してください</translation>
    </message>
    <message>
        <source>Please enter your current password</source>
        <translation>現在のパスワードを入力してください</translation>
    </message>
    <message>
        <source>Please fill in all required fields</source>
        <translation>必須項目をすべて入力してください</translation>
    </message>
    <message>
        <source>Please reschedule this booking to a different date/time.</source>
        <translation>この予約を別の日時に変更してください。</translation>
    </message>
    <message>
        <source>Please review and make the necessary changes to this booking.</source>
        <translation>この予約を確認し、必要な修正を行ってください。</translation>
    </message>
    <message>
        <source>Please select a vertical</source>
        <translation>業界を選択してください</translation>
    </message>
    <message>
        <source>Please select an engagement type</source>
        <translation>エンゲージメントの種類を選択してください</translation>
    </message>
    <message>
        <source>Please select an option for: %s</source>
        <translation>次の項目でオプションを選択してください：%s</translation>
    </message>
    <message>
        <source>Please select at least one option for: %s</source>
        <translation>次の項目でオプションを 1 つ以上選択してください：%s</translation>
    </message>
    <message>
        <source>Please select at least one target audience</source>
        <translation>対象者を 1 つ以上選択してください</translation>
    </message>
    <message>
        <source>Please select organization type</source>
        <translation>組織の種類を選択してください</translation>
    </message>
    <message>
        <source>Please set a new password to continue</source>
        <translation>続行するには新しいパスワードを設定してください</translation>
    </message>
    <message>
        <source>Please specify organization type</source>
        <translation>組織の種類を指定してください</translation>
    </message>
    <message>
        <source>Please specify the type</source>
        <translation>種類を指定してください</translation>
    </message>
    <message>
        <source>Position (shown on the badge)</source>
        <translation>役職（入館証に表示）</translation>
    </message>
    <message>
        <source>PowerPoint</source>
        <translation>PowerPoint</translation>
    </message>
    <message>
        <source>Prep for IE (next day)</source>
        <translation>IE 準備（翌日）</translation>
    </message>
    <message>
        <source>Prep for IE (same day afternoon)</source>
        <translation>IE 準備（当日午後）</translation>
    </message>
    <message>
        <source>Present this badge at reception</source>
        <translation>受付でこの入館証を提示してください</translation>
    </message>
    <message>
        <source>Presentation or deck</source>
        <translation>プレゼンテーション資料</translation>
    </message>
    <message>
        <source>Presenter assigned to each piece</source>
        <translation>各パートに発表者を割り当て済み</translation>
    </message>
    <message>
        <source>Preview not available</source>
        <translation>プレビューは利用できません</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Previous Date</source>
        <translation>変更前の日付</translation>
    </message>
    <message>
        <source>Previous Time</source>
        <translation>変更前の時間</translation>
    </message>
    <message>
        <source>Previous badge</source>
        <translation>前の入館証</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前月</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>前週</translation>
    </message>
    <message>
        <source>Price this item</source>
        <translation>この項目の価格を設定</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Print all (%s)</source>
        <translation>すべて印刷（%s）</translation>
    </message>
    <message>
        <source>Print badge</source>
        <translation>入館証を印刷</translation>
    </message>
    <message>
        <source>Print badge for requester</source>
        <translation>申請者の入館証を印刷</translation>
    </message>
    <message>
        <source>Print now</source>
        <translation>今すぐ印刷</translation>
    </message>
    <message>
        <source>Printed material ready</source>
        <translation>印刷物の準備完了</translation>
    </message>
    <message>
        <source>Printed, cut or 3D-printed object to hold in hand.</source>
        <translation>手に取れる印刷・カット・3Dプリントの物体。</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>優先度</translation>
    </message>
    <message>
        <source>Problem statement</source>
        <translation>課題の定義</translation>
    </message>
    <message>
        <source>Problem statement written</source>
        <translation>課題の定義を作成済み</translation>
    </message>
    <message>
        <source>Problem statement, engagement validation and outcomes.</source>
        <translation>課題の定義、エンゲージメントの検証、成果。</translation>
    </message>
    <message>
        <source>Produced piece: case study, teaser or aftermovie.</source>
        <translation>制作物：事例紹介、ティーザー、アフタームービー。</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>プロフィール設定</translation>
    </message>
    <message>
        <source>Profile updated successfully!</source>
        <translation>プロフィールを更新しました！</translation>
    </message>
    <message>
        <source>Proposal</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Provide organization and requester details</source>
        <translation>組織と申請者の詳細を入力</translation>
    </message>
    <message>
        <source>Purpose</source>
        <translation>目的</translation>
    </message>
    <message>
        <source>Purpose (optional)</source>
        <translation>目的（任意）</translation>
    </message>
    <message>
        <source>QARN</source>
        <translation>QARN</translation>
    </message>
    <message>
        <source>QARN account</source>
        <translation>QARN アカウント</translation>
    </message>
    <message>
        <source>QARN: %s</source>
        <translation>QARN：%s</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Questionnaire</source>
        <translation>アンケート</translation>
    </message>
    <message>
        <source>Questionnaire Answers</source>
        <translation>アンケートの回答</translation>
    </message>
    <message>
        <source>Questionnaire filled</source>
        <translation>アンケート回答済み</translation>
    </message>
    <message>
        <source>Quick call, workshop…</source>
        <translation>簡単な打ち合わせ、ワークショップ…</translation>
    </message>
    <message>
        <source>Quick tour or full-day experience</source>
        <translation>短時間の見学または終日の体験</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Quoted</source>
        <translation>見積もり済み</translation>
    </message>
    <message>
        <source>Rate each team separately — that way the feedback reaches who can act on it.</source>
        <translation>チームごとに評価してください。そうすることで、改善できる担当者にフィードバックが届きます。</translation>
    </message>
    <message>
        <source>Readiness</source>
        <translation>準備状況</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Ready to race</source>
        <translation>出走準備完了</translation>
    </message>
    <message>
        <source>Ready · %s</source>
        <translation>準備完了 · %s</translation>
    </message>
    <message>
        <source>Real-time availability, instant notifications, and
intelligent scheduling powered by cutting-edge technology.</source>
        <translation>リアルタイムの空き状況、即時通知、そして
最先端技術によるインテリジェントなスケジューリング。</translation>
    </message>
    <message>
        <source>Reason (optional)</source>
        <translation>理由（任意）</translation>
    </message>
    <message>
        <source>Recent History</source>
        <translation>最近の履歴</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>受付</translation>
    </message>
    <message>
        <source>Reception and badges briefed</source>
        <translation>受付とバッジの説明済み</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Rehearsed end to end</source>
        <translation>通しでリハーサル済み</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>却下</translation>
    </message>
    <message>
        <source>Reject User</source>
        <translation>ユーザーを却下</translation>
    </message>
    <message>
        <source>Reject the access request from %s? The account is kept — they will see the reason and can request again.</source>
        <translation>%s のアクセス申請を却下しますか？アカウントは保持され、本人は理由を確認して再申請できます。</translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>却下済み</translation>
    </message>
    <message>
        <source>Relationship stage</source>
        <translation>関係ステージ</translation>
    </message>
    <message>
        <source>Release to cancel</source>
        <translation>指を離すとキャンセル</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Renewal conversation, the CIO will attend.</source>
        <translation>契約更新の打ち合わせ。CIO が出席します。</translation>
    </message>
    <message>
        <source>Rental supplier</source>
        <translation>レンタル業者</translation>
    </message>
    <message>
        <source>Renting or hiring from outside takes longer.</source>
        <translation>外部からのレンタルや手配は時間がかかります。</translation>
    </message>
    <message>
        <source>Reopen the list</source>
        <translation>リストを再表示</translation>
    </message>
    <message>
        <source>Repeat the password</source>
        <translation>パスワードを再入力</translation>
    </message>
    <message>
        <source>Request Edit</source>
        <translation>修正を依頼</translation>
    </message>
    <message>
        <source>Request Reschedule</source>
        <translation>日程変更を依頼</translation>
    </message>
    <message>
        <source>Request access</source>
        <translation>アクセスを申請</translation>
    </message>
    <message>
        <source>Request access again</source>
        <translation>アクセスを再申請</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>リクエストに失敗しました</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>申請を送信しました</translation>
    </message>
    <message>
        <source>Request sent again.</source>
        <translation>申請を再送信しました。</translation>
    </message>
    <message>
        <source>Request the user to make edits to this booking.</source>
        <translation>この予約の修正をユーザーに依頼します。</translation>
    </message>
    <message>
        <source>Request the user to reschedule this booking to a different date/time.</source>
        <translation>この予約を別の日時に変更するようユーザーに依頼します。</translation>
    </message>
    <message>
        <source>Request.
Approve.
Walk in.</source>
        <translation>申請。
承認。
来館。</translation>
    </message>
    <message>
        <source>Requested by %s — align details with them on Teams.</source>
        <translation>%s からのリクエストです。詳細は Teams で調整してください。</translation>
    </message>
    <message>
        <source>Requested experiences</source>
        <translation>希望された体験</translation>
    </message>
    <message>
        <source>Requester Information</source>
        <translation>申請者情報</translation>
    </message>
    <message>
        <source>Requesting access as %s</source>
        <translation>%s としてアクセスを申請中</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>リクエスト</translation>
    </message>
    <message>
        <source>Requests and how many were approved.</source>
        <translation>リクエスト数と承認数。</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Reschedule</source>
        <translation>日程変更</translation>
    </message>
    <message>
        <source>Reschedule Needed</source>
        <translation>日程変更が必要</translation>
    </message>
    <message>
        <source>Reschedule Requested</source>
        <translation>日程変更依頼済み</translation>
    </message>
    <message>
        <source>Reschedule requested</source>
        <translation>日程変更依頼済み</translation>
    </message>
    <message>
        <source>Reschedule requested successfully</source>
        <translation>日程変更を依頼しました</translation>
    </message>
    <message>
        <source>Rescheduled</source>
        <translation>日程変更済み</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>確保済み</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>パスワードをリセット</translation>
    </message>
    <message>
        <source>Reset password for %s</source>
        <translation>%s のパスワードをリセット</translation>
    </message>
    <message>
        <source>Resolved</source>
        <translation>解決済み</translation>
    </message>
    <message>
        <source>Resource</source>
        <translation>リソース</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Return badge upon departure</source>
        <translation>退館時に入館証を返却してください</translation>
    </message>
    <message>
        <source>Review both sides before printing</source>
        <translation>印刷前に両面を確認してください</translation>
    </message>
    <message>
        <source>Rework</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Robot rental, 4 people travelling…</source>
        <translation>ロボットのレンタル、4 名の出張…</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>ロール</translation>
    </message>
    <message>
        <source>Roles for %s</source>
        <translation>%s のロール</translation>
    </message>
    <message>
        <source>Roles updated successfully!</source>
        <translation>ロールを更新しました！</translation>
    </message>
    <message>
        <source>Room</source>
        <translation>会議室</translation>
    </message>
    <message>
        <source>Room Booking</source>
        <translation>会議室予約</translation>
    </message>
    <message>
        <source>Room Booking ID is required</source>
        <translation>会議室予約 ID は必須です</translation>
    </message>
    <message>
        <source>Room Information</source>
        <translation>会議室情報</translation>
    </message>
    <message>
        <source>Room booking approved</source>
        <translation>会議室予約が承認されました</translation>
    </message>
    <message>
        <source>Room booking cancelled</source>
        <translation>会議室予約がキャンセルされました</translation>
    </message>
    <message>
        <source>Room booking not found</source>
        <translation>会議室予約が見つかりません</translation>
    </message>
    <message>
        <source>Room booking rescheduled</source>
        <translation>会議室予約の日程が変更されました</translation>
    </message>
    <message>
        <source>Room booking updated</source>
        <translation>会議室予約が更新されました</translation>
    </message>
    <message>
        <source>Room bookings</source>
        <translation>会議室予約</translation>
    </message>
    <message>
        <source>Room bookings are available Monday to Friday</source>
        <translation>会議室予約は月曜〜金曜のみ可能です</translation>
    </message>
    <message>
        <source>Room usage</source>
        <translation>会議室の利用状況</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>会議室</translation>
    </message>
    <message>
        <source>Rooms in use</source>
        <translation>使用中の会議室</translation>
    </message>
    <message>
        <source>Rooms today</source>
        <translation>本日の会議室</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>進捗を保存</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Saved sign-in expired. Enter your password once more.</source>
        <translation>保存されたサインイン情報の有効期限が切れました。もう一度パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Scoring…</source>
        <translation>スコア算出中…</translation>
    </message>
    <message>
        <source>Search GIFs</source>
        <translation>GIF を検索</translation>
    </message>
    <message>
        <source>Search by description...</source>
        <translation>説明で検索...</translation>
    </message>
    <message>
        <source>Search conversations...</source>
        <translation>会話を検索...</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Search this page</source>
        <translation>このページを検索</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Select Engagement Type</source>
        <translation>エンゲージメントの種類を選択</translation>
    </message>
    <message>
        <source>Select Period</source>
        <translation>時間帯を選択</translation>
    </message>
    <message>
        <source>Select Target Audience</source>
        <translation>対象者を選択</translation>
    </message>
    <message>
        <source>Select Visit Type</source>
        <translation>訪問の種類を選択</translation>
    </message>
    <message>
        <source>Select a conversation to start chatting</source>
        <translation>会話を選択してチャットを開始</translation>
    </message>
    <message>
        <source>Select a date</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>Select a ticket to view conversation</source>
        <translation>チケットを選択して会話を表示</translation>
    </message>
    <message>
        <source>Select target audience</source>
        <translation>対象者を選択</translation>
    </message>
    <message>
        <source>Select vertical</source>
        <translation>業界を選択</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Send message</source>
        <translation>メッセージを送信</translation>
    </message>
    <message>
        <source>Send proposal to QARN</source>
        <translation>QARN に提案を送信</translation>
    </message>
    <message>
        <source>Send rating</source>
        <translation>評価を送信</translation>
    </message>
    <message>
        <source>Sent on %s</source>
        <translation>送信日：%s</translation>
    </message>
    <message>
        <source>Sent to QARN</source>
        <translation>QARN に送信済み</translation>
    </message>
    <message>
        <source>Server error (%s). Please try again.</source>
        <translation>サーバーエラー（%s）。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Server returned an invalid response.</source>
        <translation>サーバーから無効な応答が返されました。</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Set start and end</source>
        <translation>開始と終了を設定</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設営</translation>
    </message>
    <message>
        <source>Setup + Teardown</source>
        <translation>設営 + 撤去</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Share Booking</source>
        <translation>予約を共有</translation>
    </message>
    <message>
        <source>Showing %s of %s logs</source>
        <translation>%s / %s 件のログを表示中</translation>
    </message>
    <message>
        <source>Shown to the person</source>
        <translation>本人に表示されます</translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Sign in with your fingerprint?</source>
        <translation>指紋でサインインしますか？</translation>
    </message>
    <message>
        <source>Sign off for this area</source>
        <translation>この領域として承認</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <source>Signing out...</source>
        <translation>サインアウトしています...</translation>
    </message>
    <message>
        <source>Deleting account...</source>
        <translation>アカウントを削除しています...</translation>
    </message>
    <message>
        <source>Sign-off progress</source>
        <translation>サインオフの進捗</translation>
    </message>
    <message>
        <source>Signed off</source>
        <translation>サインオフ済み</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>シンプル</translation>
    </message>
    <message>
        <source>Simplify Your
Office Scheduling</source>
        <translation>オフィスの
スケジューリングをシンプルに</translation>
    </message>
    <message>
        <source>Simultaneous translation arranged</source>
        <translation>同時通訳を手配済み</translation>
    </message>
    <message>
        <source>Since %s · %s</source>
        <translation>%s 以降 · %s</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Smart Features
for Modern Teams</source>
        <translation>モダンなチームのための
スマート機能</translation>
    </message>
    <message>
        <source>Some bookings could not be shown.</source>
        <translation>一部の予約を表示できませんでした。</translation>
    </message>
    <message>
        <source>Some moments are filmed, and you may be invited to record a short testimonial.</source>
        <translation>一部の場面は撮影され、短いコメント動画の収録をお願いすることがあります。</translation>
    </message>
    <message>
        <source>Someone requests</source>
        <translation>リクエストの作成</translation>
    </message>
    <message>
        <source>Something needs to be built or prototyped</source>
        <translation>何かを作る・試作する必要がある</translation>
    </message>
    <message>
        <source>Something went wrong on our side. Try again shortly.</source>
        <translation>サーバー側で問題が発生しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Something went wrong. Try again.</source>
        <translation>問題が発生しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Sound system checked</source>
        <translation>音響システム確認済み</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>Space usage</source>
        <translation>スペースの利用状況</translation>
    </message>
    <message>
        <source>Spaces booked in the system</source>
        <translation>システムでスペースを予約済み</translation>
    </message>
    <message>
        <source>Spaces, hospitality, logistics, materials and funding.</source>
        <translation>スペース、おもてなし、ロジスティクス、資材、資金。</translation>
    </message>
    <message>
        <source>Specify Organization Type</source>
        <translation>組織の種類を指定</translation>
    </message>
    <message>
        <source>Stakeholders mapped</source>
        <translation>ステークホルダーを把握済み</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Start from a suggested day and adjust — an empty screen usually stays empty.</source>
        <translation>提案された日程から始めて調整しましょう。空の画面からではなかなか進みません。</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>Start time chosen.</source>
        <translation>開始時刻を選択しました。</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Status updated to %s</source>
        <translation>ステータスを %s に更新しました</translation>
    </message>
    <message>
        <source>Stay in the pits</source>
        <translation>ピットで待機</translation>
    </message>
    <message>
        <source>Step %s of %s</source>
        <translation>ステップ %s / %s</translation>
    </message>
    <message>
        <source>Still to check: %s</source>
        <translation>未チェック：%s</translation>
    </message>
    <message>
        <source>Still to check: %s and %s more</source>
        <translation>未チェック：%s ほか %s 件</translation>
    </message>
    <message>
        <source>Still to fill in: %s</source>
        <translation>未入力：%s</translation>
    </message>
    <message>
        <source>Strategic meeting with C-Level. Present digital transformation cases.</source>
        <translation>経営層との戦略会議。デジタルトランスフォーメーションの事例を紹介。</translation>
    </message>
    <message>
        <source>Sua versão do app está desatualizada e não é mais suportada.</source>
        <translation>お使いのアプリのバージョンは古く、サポートが終了しています。</translation>
    </message>
    <message>
        <source>Submit Booking</source>
        <translation>予約を送信</translation>
    </message>
    <message>
        <source>Submit Ticket</source>
        <translation>チケットを送信</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>送信済み</translation>
    </message>
    <message>
        <source>Success metrics agreed</source>
        <translation>成功指標を合意済み</translation>
    </message>
    <message>
        <source>Sum of team estimates and prices confirmed by Marketing — items left out don&apos;t count.</source>
        <translation>チームの見積もりとマーケティングが確定した価格の合計です。不採用の項目は含まれません。</translation>
    </message>
    <message>
        <source>Supplier or partner</source>
        <translation>サプライヤーまたはパートナー</translation>
    </message>
    <message>
        <source>Supplier or stock location</source>
        <translation>仕入先または在庫場所</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Support Ticket</source>
        <translation>サポートチケット</translation>
    </message>
    <message>
        <source>Support Tickets</source>
        <translation>サポートチケット</translation>
    </message>
    <message>
        <source>Support ticket</source>
        <translation>サポートチケット</translation>
    </message>
    <message>
        <source>Swipe to navigate • Pinch to zoom • Tap to hide</source>
        <translation>スワイプで移動 • ピンチでズーム • タップで非表示</translation>
    </message>
    <message>
        <source>Switched to %s role</source>
        <translation>%s ロールに切り替えました</translation>
    </message>
    <message>
        <source>São Paulo office</source>
        <translation>サンパウロオフィス</translation>
    </message>
    <message>
        <source>Tables to rent</source>
        <translation>レンタルするテーブル</translation>
    </message>
    <message>
        <source>Taking you to your booking…</source>
        <translation>予約に移動しています…</translation>
    </message>
    <message>
        <source>Target Audience</source>
        <translation>対象者</translation>
    </message>
    <message>
        <source>Target Audience *</source>
        <translation>対象者 *</translation>
    </message>
    <message>
        <source>Team estimate</source>
        <translation>チームの見積もり</translation>
    </message>
    <message>
        <source>Team performance and NPS</source>
        <translation>チームのパフォーマンスと NPS</translation>
    </message>
    <message>
        <source>Teams did not open. E-mails copied.</source>
        <translation>Teams を開けませんでした。メールアドレスをコピーしました。</translation>
    </message>
    <message>
        <source>Teardown</source>
        <translation>撤去</translation>
    </message>
    <message>
        <source>Teardown from IE (previous day)</source>
        <translation>IE 撤去（前日）</translation>
    </message>
    <message>
        <source>Teardown from IE (same day morning)</source>
        <translation>IE 撤去（当日午前）</translation>
    </message>
    <message>
        <source>Tech &amp; Design</source>
        <translation>テック＆デザイン</translation>
    </message>
    <message>
        <source>Tech &amp; Design, Marketing and Business, side by side.</source>
        <translation>Tech &amp; Design、マーケティング、ビジネスを並べて。</translation>
    </message>
    <message>
        <source>Technology focus</source>
        <translation>技術の重点</translation>
    </message>
    <message>
        <source>Tell us which client you assessed.</source>
        <translation>評価したクライアントを教えてください。</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>テキストファイル</translation>
    </message>
    <message>
        <source>Thanks for the feedback</source>
        <translation>フィードバックありがとうございます</translation>
    </message>
    <message>
        <source>The account that funds this event.</source>
        <translation>このイベントの費用を負担するアカウント。</translation>
    </message>
    <message>
        <source>The assessment recommends one of them. You can pick any of the three.</source>
        <translation>評価ではいずれか 1 つが推奨されますが、3 つのどれでも選択できます。</translation>
    </message>
    <message>
        <source>The block ends before it starts.</source>
        <translation>ブロックの終了が開始より前になっています。</translation>
    </message>
    <message>
        <source>The budget list is empty.</source>
        <translation>予算リストは空です。</translation>
    </message>
    <message>
        <source>The client will share data to work with</source>
        <translation>顧客が作業用のデータを共有する</translation>
    </message>
    <message>
        <source>The client's own numbers turned into a visual story.</source>
        <translation>顧客自身の数字をビジュアルなストーリーに。</translation>
    </message>
    <message>
        <source>The code expired.</source>
        <translation>コードの有効期限が切れました。</translation>
    </message>
    <message>
        <source>The date changed</source>
        <translation>日付が変更されました</translation>
    </message>
    <message>
        <source>The date is confirmed</source>
        <translation>日付が確定しました</translation>
    </message>
    <message>
        <source>The end has to come after the start.</source>
        <translation>終了は開始より後にしてください。</translation>
    </message>
    <message>
        <source>The exact watch screen, live. Drag to scroll, tap to refresh.</source>
        <translation>ウォッチの画面をそのままリアルタイムで表示。ドラッグでスクロール、タップで更新。</translation>
    </message>
    <message>
        <source>The flow</source>
        <translation>流れ</translation>
    </message>
    <message>
        <source>The period at a glance</source>
        <translation>期間の概要</translation>
    </message>
    <message>
        <source>The personalized surprise people tell others about.</source>
        <translation>人に話したくなる、パーソナライズされたサプライズ。</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>The queue, and how fast it moves.</source>
        <translation>キューと、その進む速さ。</translation>
    </message>
    <message>
        <source>The same event can run on days that are not next to each other.</source>
        <translation>同じイベントを連続していない日に開催することもできます。</translation>
    </message>
    <message>
        <source>The scheduling layer Client Partners and BRMs use to plan engagements, reserve the space and get every visitor through the door.</source>
        <translation>クライアントパートナーや BRM がエンゲージメントを計画し、スペースを確保し、すべての来訪者を迎え入れるためのスケジューリング基盤。</translation>
    </message>
    <message>
        <source>The server did not confirm the new account.</source>
        <translation>サーバーが新しいアカウントを確認しませんでした。</translation>
    </message>
    <message>
        <source>The server took too long to answer. Try again.</source>
        <translation>サーバーの応答に時間がかかりすぎています。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The server took too long to answer. Your change may have been saved: check before trying again.</source>
        <translation>サーバーの応答に時間がかかりすぎました。変更は保存された可能性があります。もう一度試す前に確認してください。</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, and the change is not there: it was not saved. Try again.</source>
        <translation>サーバーからの応答が届かず、変更も反映されていません。保存されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. %s</source>
        <translation>サーバーからの応答が届かなかったため、これは保存された可能性があります。%s</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so this may have been saved. Check before trying again.</source>
        <translation>サーバーからの応答が届かなかったため、これは保存された可能性があります。もう一度試す前に確認してください。</translation>
    </message>
    <message>
        <source>The server's reply is too large.</source>
        <translation>サーバーの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>The space</source>
        <translation>スペース</translation>
    </message>
    <message>
        <source>The ticket was not sent: try the files that failed again, or remove them.</source>
        <translation>チケットは送信されていません。失敗したファイルを再試行するか、削除してください。</translation>
    </message>
    <message>
        <source>The watch will have the same access as this account.</source>
        <translation>ウォッチにはこのアカウントと同じアクセス権が付与されます。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Then we cannot issue your badge here</source>
        <translation>その場合、ここでは入館証を発行できません</translation>
    </message>
    <message>
        <source>There is a deal at stake</source>
        <translation>取引がかかっている</translation>
    </message>
    <message>
        <source>They asked to see something interactive with their own data.</source>
        <translation>自社のデータを使ったインタラクティブなデモを見たいとのことです。</translation>
    </message>
    <message>
        <source>They sign here too: each one opens this event under My Area and signs for themselves.</source>
        <translation>各担当者もここでサインします。それぞれが「担当部門」でこのイベントを開き、各自でサインしてください。</translation>
    </message>
    <message>
        <source>Thinking Space</source>
        <translation>シンキングスペース</translation>
    </message>
    <message>
        <source>This Client cannot be scheduled yet. Work the gaps above first.</source>
        <translation>このクライアントはまだスケジュールできません。まず上記のギャップに取り組んでください。</translation>
    </message>
    <message>
        <source>This event was added from Orvo Desk.</source>
        <translation>このイベントは Orvo Desk から追加されました。</translation>
    </message>
    <message>
        <source>This invite is no longer available.</source>
        <translation>この招待は利用できなくなりました。</translation>
    </message>
    <message>
        <source>This invite link is not valid anymore.</source>
        <translation>この招待リンクは無効になりました。</translation>
    </message>
    <message>
        <source>This is the client's first time here</source>
        <translation>顧客の初来訪</translation>
    </message>
    <message>
        <source>This is your access badge for %s. Present it at reception — printed or on your phone.</source>
        <translation>%s の入館証です。受付で提示してください（印刷またはスマートフォン画面で可）。</translation>
    </message>
    <message>
        <source>This list</source>
        <translation>このリスト</translation>
    </message>
    <message>
        <source>This material may be used to show what happens at Orvo, internally and publicly.</source>
        <translation>この素材は、Orvo での取り組みを社内外に紹介するために使用されることがあります。</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>This question is required</source>
        <translation>この質問は必須です</translation>
    </message>
    <message>
        <source>This ticket was closed before your message was sent: it can no longer be sent here.</source>
        <translation>メッセージの送信前にこのチケットはクローズされました。ここからは送信できません。</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>This will block %s day(s)</source>
        <translation>%s 日間を確保します</translation>
    </message>
    <message>
        <source>This will close the conversation. The ticket status will change to &quot;%s&quot;.</source>
        <translation>会話が終了します。チケットのステータスは「%s」に変わります。</translation>
    </message>
    <message>
        <source>This will permanently delete your account and all associated data. This action cannot be undone.</source>
        <translation>アカウントと関連するすべてのデータが完全に削除されます。この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Ticket ID is required</source>
        <translation>チケット ID は必須です</translation>
    </message>
    <message>
        <source>Ticket code copied</source>
        <translation>チケット番号をコピーしました</translation>
    </message>
    <message>
        <source>Ticket created successfully!</source>
        <translation>チケットを作成しました！</translation>
    </message>
    <message>
        <source>Ticket not found</source>
        <translation>チケットが見つかりません</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>チケット</translation>
    </message>
    <message>
        <source>Tickets by category.</source>
        <translation>カテゴリ別のチケット。</translation>
    </message>
    <message>
        <source>Tickets by priority.</source>
        <translation>優先度別のチケット。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Time to resolve</source>
        <translation>解決までの時間</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>Too many attempts. Sign in with your password.</source>
        <translation>試行回数が多すぎます。パスワードでサインインしてください。</translation>
    </message>
    <message>
        <source>Too many attempts. Wait a moment and try again.</source>
        <translation>試行回数が多すぎます。しばらく待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Top 6 in this range.</source>
        <translation>この期間の上位 6 件。</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Total in range</source>
        <translation>期間内の合計</translation>
    </message>
    <message>
        <source>Travel booked (flights)</source>
        <translation>移動を予約済み（航空便）</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Type (Other)</source>
        <translation>種類（その他）</translation>
    </message>
    <message>
        <source>Type DELETE to confirm</source>
        <translation>確認のため DELETE と入力してください</translation>
    </message>
    <message>
        <source>Type a command or search…</source>
        <translation>コマンドを入力または検索…</translation>
    </message>
    <message>
        <source>Type the six characters shown on the watch.</source>
        <translation>ウォッチに表示された 6 文字を入力してください。</translation>
    </message>
    <message>
        <source>Typing...</source>
        <translation>入力中...</translation>
    </message>
    <message>
        <source>UNDER REVIEW</source>
        <translation>審査中</translation>
    </message>
    <message>
        <source>Unable to open download link on this device</source>
        <translation>このデバイスではダウンロードリンクを開けません</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>権限がありません</translation>
    </message>
    <message>
        <source>Under Review</source>
        <translation>審査中</translation>
    </message>
    <message>
        <source>Under review</source>
        <translation>審査中</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Unique clients</source>
        <translation>ユニーククライアント数</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Unknown drawer type: %s</source>
        <translation>不明なパネルの種類：%s</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>Unsaved changes from your last visit were restored.</source>
        <translation>前回保存されなかった変更を復元しました。</translation>
    </message>
    <message>
        <source>Update rating</source>
        <translation>評価を更新</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新済み</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>アップロード失敗</translation>
    </message>
    <message>
        <source>Upload failed: %s</source>
        <translation>アップロードに失敗しました：%s</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>アップロード中...</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>緊急</translation>
    </message>
    <message>
        <source>Use biometrics</source>
        <translation>生体認証を使用</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>使用済み</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>User approved successfully!</source>
        <translation>ユーザーを承認しました！</translation>
    </message>
    <message>
        <source>User created successfully!</source>
        <translation>ユーザーを作成しました！</translation>
    </message>
    <message>
        <source>User deleted successfully!</source>
        <translation>ユーザーを削除しました！</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Username is required</source>
        <translation>ユーザー名は必須です</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>VIEWING AS</source>
        <translation>表示ロール</translation>
    </message>
    <message>
        <source>VISITOR INSTRUCTIONS</source>
        <translation>来訪者へのご案内</translation>
    </message>
    <message>
        <source>Valid for the date and time shown</source>
        <translation>表示された日時のみ有効</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>会場</translation>
    </message>
    <message>
        <source>Verdicts</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Versão Atual:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Versão Mínima:</source>
        <translation>最低バージョン：</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>業界</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>View Details</source>
        <translation>詳細を表示</translation>
    </message>
    <message>
        <source>View as %s</source>
        <translation>%s として表示</translation>
    </message>
    <message>
        <source>Viewing as %s</source>
        <translation>%s として表示中</translation>
    </message>
    <message>
        <source>Visit</source>
        <translation>訪問</translation>
    </message>
    <message>
        <source>Visit Details</source>
        <translation>訪問の詳細</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>来訪者</translation>
    </message>
    <message>
        <source>Visits</source>
        <translation>訪問</translation>
    </message>
    <message>
        <source>Visits, events and room bookings.</source>
        <translation>訪問、イベント、会議室予約。</translation>
    </message>
    <message>
        <source>Voice message</source>
        <translation>ボイスメッセージ</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Waiting Admin</source>
        <translation>管理者待ち</translation>
    </message>
    <message>
        <source>Waiting User</source>
        <translation>ユーザー待ち</translation>
    </message>
    <message>
        <source>Waiting for Admin</source>
        <translation>管理者の対応待ち</translation>
    </message>
    <message>
        <source>Waiting for Support</source>
        <translation>サポートの返信待ち</translation>
    </message>
    <message>
        <source>Waiting for User</source>
        <translation>ユーザーの返信待ち</translation>
    </message>
    <message>
        <source>Waiting for You</source>
        <translation>あなたの返信待ち</translation>
    </message>
    <message>
        <source>Waiting for a quote</source>
        <translation>見積もり待ち</translation>
    </message>
    <message>
        <source>Waiting for approval.</source>
        <translation>承認待ちです。</translation>
    </message>
    <message>
        <source>Waiting for requester</source>
        <translation>申請者の対応待ち</translation>
    </message>
    <message>
        <source>Waiting for you</source>
        <translation>あなたの対応待ち</translation>
    </message>
    <message>
        <source>Waiting on support</source>
        <translation>サポートの対応待ち</translation>
    </message>
    <message>
        <source>Waiting on you</source>
        <translation>あなたの対応待ち</translation>
    </message>
    <message>
        <source>Walk-in bookings are made from the kiosk account only.</source>
        <translation>飛び込みの予約はキオスクのアカウントからのみ行えます。</translation>
    </message>
    <message>
        <source>Watch connected</source>
        <translation>ウォッチを接続しました</translation>
    </message>
    <message>
        <source>Wayfinding and signage in place</source>
        <translation>案内表示とサインを設置済み</translation>
    </message>
    <message>
        <source>We couldn&apos;t find what you were looking for.</source>
        <translation>お探しのものが見つかりませんでした。</translation>
    </message>
    <message>
        <source>We need your permission to use your image.</source>
        <translation>あなたの画像を使用するための許可をお願いします。</translation>
    </message>
    <message>
        <source>We saved %s. As soon as a manager approves it you can sign in with this user — there is no second form to fill in. You will set your password on first entry.</source>
        <translation>%s を保存しました。マネージャーが承認すると、このユーザーですぐにサインインできます。追加で入力するフォームはありません。パスワードは初回サインイン時に設定します。</translation>
    </message>
    <message>
        <source>Wear OS preview</source>
        <translation>Wear OS プレビュー</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web 版</translation>
    </message>
    <message>
        <source>Web Application</source>
        <translation>Web アプリケーション</translation>
    </message>
    <message>
        <source>Welcome back.</source>
        <translation>おかえりなさい。</translation>
    </message>
    <message>
        <source>Welcome to Orvo Desk</source>
        <translation>Orvo Desk へようこそ</translation>
    </message>
    <message>
        <source>Welcome, %s.</source>
        <translation>ようこそ、%s さん。</translation>
    </message>
    <message>
        <source>What a format costs, and which room is saturated.</source>
        <translation>形式ごとのコストと、どの部屋が飽和しているか。</translation>
    </message>
    <message>
        <source>What clients want to hit.</source>
        <translation>クライアントが達成したいこと。</translation>
    </message>
    <message>
        <source>What do you hope to learn or achieve?</source>
        <translation>何を学び、達成したいですか？</translation>
    </message>
    <message>
        <source>What do you need?</source>
        <translation>何が必要ですか？</translation>
    </message>
    <message>
        <source>What each team needs, priced by Marketing. You decide what goes in.</source>
        <translation>各チームの必要項目と、マーケティングによる価格。何を含めるかはあなたが決めます。</translation>
    </message>
    <message>
        <source>What happens at Orvo</source>
        <translation>Orvo で行われること</translation>
    </message>
    <message>
        <source>What happens here?</source>
        <translation>ここでは何が行われますか？</translation>
    </message>
    <message>
        <source>What is my user?</source>
        <translation>自分のユーザー名は？</translation>
    </message>
    <message>
        <source>What is the business context, and what does the client want to decide?</source>
        <translation>ビジネス上の背景は何ですか？クライアントは何を決めたいのですか？</translation>
    </message>
    <message>
        <source>What is the meeting about?</source>
        <translation>ミーティングの内容は？</translation>
    </message>
    <message>
        <source>What is your corporate user?</source>
        <translation>会社のユーザー名は何ですか？</translation>
    </message>
    <message>
        <source>What people report</source>
        <translation>報告の内容</translation>
    </message>
    <message>
        <source>What the client partner asked for</source>
        <translation>クライアントパートナーからの依頼内容</translation>
    </message>
    <message>
        <source>What was done? (optional)</source>
        <translation>対応内容（任意）</translation>
    </message>
    <message>
        <source>What worked, what to improve…</source>
        <translation>よかった点、改善点…</translation>
    </message>
    <message>
        <source>What would you like them to build or show?</source>
        <translation>何を構築・披露してほしいですか？</translation>
    </message>
    <message>
        <source>What would you like to book?</source>
        <translation>何を予約しますか？</translation>
    </message>
    <message>
        <source>When</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Where clients fall short</source>
        <translation>クライアントの不足点</translation>
    </message>
    <message>
        <source>Where each item comes from</source>
        <translation>各アイテムの入手先</translation>
    </message>
    <message>
        <source>Where requests stand</source>
        <translation>リクエストの状況</translation>
    </message>
    <message>
        <source>Which frontlines does %s sign off?</source>
        <translation>%s はどの部門をサインオフしますか？</translation>
    </message>
    <message>
        <source>Which fronts does the client want to attack?</source>
        <translation>クライアントはどの分野に取り組みたいですか？</translation>
    </message>
    <message>
        <source>Which rooms</source>
        <translation>どの部屋</translation>
    </message>
    <message>
        <source>Who approves the spend</source>
        <translation>支出の承認者</translation>
    </message>
    <message>
        <source>Who comes back. Top 10.</source>
        <translation>再訪するクライアント。上位 10 件。</translation>
    </message>
    <message>
        <source>Who does what</source>
        <translation>役割分担</translation>
    </message>
    <message>
        <source>Who is booking?</source>
        <translation>予約するのはどなたですか？</translation>
    </message>
    <message>
        <source>Who is building it</source>
        <translation>誰が作るか</translation>
    </message>
    <message>
        <source>Who is coming?</source>
        <translation>どなたが来ますか？</translation>
    </message>
    <message>
        <source>Who is requesting, and for which organization.</source>
        <translation>申請者と所属組織。</translation>
    </message>
    <message>
        <source>WiFi Network</source>
        <translation>WiFi ネットワーク</translation>
    </message>
    <message>
        <source>WiFi Password</source>
        <translation>WiFi パスワード</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>With a partner</source>
        <translation>パートナーあり</translation>
    </message>
    <message>
        <source>With every pole signed off, the booking is approved and the days are blocked on the calendar.</source>
        <translation>全部門がサインオフすると予約が承認され、カレンダー上で該当日が確保されます。</translation>
    </message>
    <message>
        <source>Withdraw my sign-off</source>
        <translation>承認を取り消す</translation>
    </message>
    <message>
        <source>Without e-mail, this is the only explanation they get.</source>
        <translation>メールがない場合、これが本人に届く唯一の説明になります。</translation>
    </message>
    <message>
        <source>Word Document</source>
        <translation>Word 文書</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>パスワードが違います。もう一度お試しください。</translation>
    </message>
    <message>
        <source>YOUR VISIT TO ORVO</source>
        <translation>ORVO へのご訪問</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Yes, delete my account</source>
        <translation>はい、アカウントを削除します</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>You are invited</source>
        <translation>ご招待</translation>
    </message>
    <message>
        <source>You are not assigned to an area yet.</source>
        <translation>まだ部門に割り当てられていません。</translation>
    </message>
    <message>
        <source>You asked, waiting reply</source>
        <translation>質問済み・返信待ち</translation>
    </message>
    <message>
        <source>You cannot delete your own account</source>
        <translation>自分のアカウントは削除できません</translation>
    </message>
    <message>
        <source>You don&apos;t have permission for this.</source>
        <translation>この操作を行う権限がありません。</translation>
    </message>
    <message>
        <source>You have an unfinished request for %s. Your answers were kept.</source>
        <translation>%s の申請が途中のままです。回答は保存されています。</translation>
    </message>
    <message>
        <source>You have an unfinished request. Your answers were kept.</source>
        <translation>途中の申請があります。回答は保存されています。</translation>
    </message>
    <message>
        <source>You have unsaved changes in this booking form. If you leave now, your progress will be lost.</source>
        <translation>この予約フォームには未保存の変更があります。このまま移動すると、入力内容は失われます。</translation>
    </message>
    <message>
        <source>You see only what belongs to your area, and you can ask the requester for anything missing.</source>
        <translation>表示されるのは担当部門に関する内容のみです。不足している情報は申請者に依頼できます。</translation>
    </message>
    <message>
        <source>You will use it to sign in as soon as a manager approves your request. At least 8 characters, with upper and lower case, a number and a symbol.</source>
        <translation>マネージャーが申請を承認したら、このパスワードでサインインします。8 文字以上で、大文字・小文字、数字、記号を含めてください。</translation>
    </message>
    <message>
        <source>You&apos;re all caught up!</source>
        <translation>すべて確認済みです！</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>Your account has been created successfully. An administrator will review and approve your access shortly.</source>
        <translation>アカウントを作成しました。管理者がまもなく確認し、アクセスを承認します。</translation>
    </message>
    <message>
        <source>Your account has been deleted.</source>
        <translation>アカウントを削除しました。</translation>
    </message>
    <message>
        <source>Your account is still waiting for approval. Please contact your administrator.</source>
        <translation>アカウントはまだ承認待ちです。管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Your answer...</source>
        <translation>回答を入力...</translation>
    </message>
    <message>
        <source>Your bookings will appear here</source>
        <translation>予約はここに表示されます</translation>
    </message>
    <message>
        <source>Your corporate user and your password.</source>
        <translation>会社のユーザー名とパスワード。</translation>
    </message>
    <message>
        <source>Your day on the Wear OS screen</source>
        <translation>Wear OS の画面であなたの一日を</translation>
    </message>
    <message>
        <source>Your earlier ticket &quot;%s&quot; was created: it is in your tickets.</source>
        <translation>以前のチケット「%s」は作成済みです。チケット一覧にあります。</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>お名前</translation>
    </message>
    <message>
        <source>Your pole in the approval journey. Sign off, or ask the requester for what is missing.</source>
        <translation>承認プロセスにおけるあなたの部門。サインオフするか、不足している情報を申請者に依頼してください。</translation>
    </message>
    <message>
        <source>Your rating is saved</source>
        <translation>評価を保存しました</translation>
    </message>
    <message>
        <source>Your session expired. Please sign in again.</source>
        <translation>セッションの有効期限が切れました。もう一度サインインしてください。</translation>
    </message>
    <message>
        <source>Your sign-off was recorded</source>
        <translation>サインオフを記録しました</translation>
    </message>
    <message>
        <source>Your sign-off was withdrawn</source>
        <translation>サインオフを取り消しました</translation>
    </message>
    <message>
        <source>Your user</source>
        <translation>あなたのユーザー名</translation>
    </message>
    <message>
        <source>Your visit is still on. Talk to the Orvo team when you arrive and they will sort out your access and what can be recorded.</source>
        <translation>ご訪問は予定どおり行われます。到着時に Orvo チームにお声がけください。入館手続きと、撮影・収録が可能な範囲について対応いたします。</translation>
    </message>
    <message>
        <source>Your watch is signing in now.</source>
        <translation>ウォッチがサインインしています。</translation>
    </message>
    <message>
        <source>clients</source>
        <translation>クライアント</translation>
    </message>
    <message>
        <source>e.g. %s</source>
        <translation>例：%s</translation>
    </message>
    <message>
        <source>in %s days</source>
        <translation>%s 日後</translation>
    </message>
    <message>
        <source>macOS Device</source>
        <translation>macOS デバイス</translation>
    </message>
    <message>
        <source>maria.silva</source>
        <translation>maria.silva</translation>
    </message>
    <message>
        <source>median</source>
        <translation>中央値</translation>
    </message>
    <message>
        <source>no ratings</source>
        <translation>評価なし</translation>
    </message>
    <message>
        <source>of 25</source>
        <translation>25 点中</translation>
    </message>
    <message>
        <source>rooms booked today</source>
        <translation>本日予約された会議室</translation>
    </message>
    <message>
        <source>to %s</source>
        <translation>〜%s</translation>
    </message>
    <message>
        <source>visits this week</source>
        <translation>今週の訪問</translation>
    </message>
    <message>
        <source>↑↓ to move · Enter to open · Esc to close</source>
        <translation>↑↓ で移動 · Enter で開く · Esc で閉じる</translation>
    </message>
    <message>
        <source>✅ Added to Calendar</source>
        <translation>✅ カレンダーに追加しました</translation>
    </message>
    <message>
        <source>🎯 Type: %s</source>
        <translation>🎯 種類：%s</translation>
    </message>
    <message>
        <source>🏢 %s Visit</source>
        <translation>🏢 %s 訪問</translation>
    </message>
    <message>
        <source>🏢 Sector: %s</source>
        <translation>🏢 業種：%s</translation>
    </message>
    <message>
        <source>👥 Expected Attendees: %s</source>
        <translation>👥 参加予定人数：%s</translation>
    </message>
    <message>
        <source>📍 Location: Orvo Innovation Hub, São Paulo</source>
        <translation>📍 場所：Orvo イノベーションハブ（サンパウロ）</translation>
    </message>
    <message>
        <source>Page not found</source>
        <translation>ページが見つかりません</translation>
    </message>
    <message>
        <source>Internal Project</source>
        <translation>社内プロジェクト</translation>
    </message>
    <message>
        <source>Linux Device</source>
        <translation>Linux デバイス</translation>
    </message>
    <message>
        <source>No notifications data received</source>
        <translation>通知データを受信できませんでした</translation>
    </message>
    <message>
        <source>Could not turn on biometric sign-in.</source>
        <translation>生体認証によるサインインを有効にできませんでした。</translation>
    </message>
    <message>
        <source>The download page could not be opened. Copy its address and open it in your browser:</source>
        <translation>ダウンロードページを開けませんでした。アドレスをコピーしてブラウザーで開いてください：</translation>
    </message>
    <message>
        <source>No download address was given.</source>
        <translation>ダウンロードアドレスが指定されていません。</translation>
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
        <translation>銀行・金融サービス・保険</translation>
    </message>
    <message>
        <source>Retail &amp; CPG</source>
        <translation>小売・消費財</translation>
    </message>
    <message>
        <source>Retail &amp; Consumer Packaged Goods</source>
        <translation>小売・日用消費財</translation>
    </message>
    <message>
        <source>Life Sciences &amp; Healthcare</source>
        <translation>ライフサイエンス・ヘルスケア</translation>
    </message>
    <message>
        <source>Pharma, medical devices, providers &amp; payers</source>
        <translation>製薬、医療機器、医療機関、保険者</translation>
    </message>
    <message>
        <source>Manufacturing</source>
        <translation>製造</translation>
    </message>
    <message>
        <source>Industrial, automotive, aerospace &amp; process</source>
        <translation>産業、自動車、航空宇宙、プロセス製造</translation>
    </message>
    <message>
        <source>Hi-Tech</source>
        <translation>ハイテク</translation>
    </message>
    <message>
        <source>Software, semiconductors &amp; platforms</source>
        <translation>ソフトウェア、半導体、プラットフォーム</translation>
    </message>
    <message>
        <source>Communications, Media &amp; Information Services</source>
        <translation>通信・メディア・情報サービス</translation>
    </message>
    <message>
        <source>Energy, Resources &amp; Utilities</source>
        <translation>エネルギー・資源・公益事業</translation>
    </message>
    <message>
        <source>Travel &amp; Hospitality</source>
        <translation>旅行・ホスピタリティ</translation>
    </message>
    <message>
        <source>Airlines, hotels, tourism &amp; transport</source>
        <translation>航空会社、ホテル、観光、運輸</translation>
    </message>
    <message>
        <source>Public Services</source>
        <translation>公共サービス</translation>
    </message>
    <message>
        <source>Government, education &amp; public institutions</source>
        <translation>政府、教育、公的機関</translation>
    </message>
    <message>
        <source>Business Services</source>
        <translation>ビジネスサービス</translation>
    </message>
    <message>
        <source>Professional, consulting &amp; B2B services</source>
        <translation>専門サービス、コンサルティング、B2B サービス</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Not covered above — you can type your own</source>
        <translation>上記に該当なし — 自由に入力できます</translation>
    </message>
    <message>
        <source>Your request was sent, but its answer did not arrive, so it may have been created. Check your bookings before sending it again.</source>
        <translation>リクエストは送信されましたが、応答が届かなかったため、予約が作成されている可能性があります。再送信する前に予約一覧を確認してください。</translation>
    </message>
    <message>
        <source>Your request was sent. You will find it in your bookings.</source>
        <translation>リクエストを送信しました。予約一覧で確認できます。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>Edit Response</source>
        <translation>編集への回答</translation>
    </message>
    <message>
        <source>Number of Attendees</source>
        <translation>参加人数</translation>
    </message>
    <message>
        <source>Vertical (optional)</source>
        <translation>業種（任意）</translation>
    </message>
    <message>
        <source>Resume where you stopped?</source>
        <translation>中断したところから再開しますか？</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Orvo Visit, Innovation Exchange or Hackathon</source>
        <translation>Orvo Visit、イノベーション・エクスチェンジ、ハッカソン</translation>
    </message>
    <message>
        <source>A talk, all hands or ceremony at Orvo</source>
        <translation>Orvo での講演、全体会議、式典</translation>
    </message>
    <message>
        <source>Could not use the system keyring. Unlock it and try again.</source>
        <translation>システムのキーリングを使用できませんでした。ロックを解除してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Custom software prototype</source>
        <translation>カスタムソフトウェアのプロトタイプ</translation>
    </message>
    <message>
        <source>Live product demo</source>
        <translation>製品のライブデモ</translation>
    </message>
    <message>
        <source>Video or film</source>
        <translation>動画または映像作品</translation>
    </message>
    <message>
        <source>Data story or dashboard</source>
        <translation>データストーリーまたはダッシュボード</translation>
    </message>
    <message>
        <source>AI agent or assistant</source>
        <translation>AIエージェントまたはアシスタント</translation>
    </message>
    <message>
        <source>Interactive installation</source>
        <translation>インタラクティブ・インスタレーション</translation>
    </message>
    <message>
        <source>Event visual identity</source>
        <translation>イベントのビジュアルアイデンティティ</translation>
    </message>
    <message>
        <source>Customer delight moment</source>
        <translation>顧客を喜ばせる瞬間</translation>
    </message>
    <message>
        <source>%s more character needed</source>
        <translation>あと %s 文字必要です</translation>
    </message>
    <message>
        <source>%s more characters needed</source>
        <translation>あと %s 文字必要です</translation>
    </message>
    <message>
        <source>Cancelled on %s</source>
        <translation>%s にキャンセル</translation>
    </message>
    <message>
        <source>Rejected on %s</source>
        <translation>%s に却下</translation>
    </message>
    <message>
        <source>Change request from manager</source>
        <translation>マネージャーからの変更依頼</translation>
    </message>
    <message>
        <source>Manager requested reschedule</source>
        <translation>マネージャーが日程変更を依頼しました</translation>
    </message>
    <message>
        <source>Rejection Reason</source>
        <translation>却下の理由</translation>
    </message>
    <message>
        <source>ENGAGEMENT · EDITING</source>
        <translation>エンゲージメント · 編集</translation>
    </message>
    <message>
        <source>Past date</source>
        <translation>過去の日付</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>承認済み</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>満席</translation>
    </message>
    <message>
        <source>Past</source>
        <translation>過去</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>一部</translation>
    </message>
    <message>
        <source>Too soon</source>
        <translation>早すぎます</translation>
    </message>
    <message>
        <source>No periods are open on this day.</source>
        <translation>この日に空いている時間帯はありません。</translation>
    </message>
    <message>
        <source>1 badge</source>
        <translation>バッジ 1 枚</translation>
    </message>
    <message>
        <source>A booking takes at most %s attendees. Remove %s to continue.</source>
        <translation>1 件の予約に登録できる参加者は最大 %s 人です。続行するには %s 人を削除してください。</translation>
    </message>
    <message>
        <source>Some questions could not be shown by this version of the app and were left out: %s</source>
        <translation>このバージョンのアプリでは表示できない質問があったため省略しました：%s</translation>
    </message>
    <message>
        <source>The questionnaire came back in a form this app cannot read.</source>
        <translation>アンケートがこのアプリで読み取れない形式で返されました。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Booking copied to clipboard</source>
        <translation>予約をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Badge copied to clipboard</source>
        <translation>入館証をクリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Confirmed bookings for %s will appear here</source>
        <translation>%s の確定した予約はここに表示されます</translation>
    </message>
    <message>
        <source>%s event</source>
        <translation>%s 件のイベント</translation>
    </message>
    <message>
        <source>%s events</source>
        <translation>%s 件のイベント</translation>
    </message>
    <message>
        <source>Expand menu</source>
        <translation>メニューを展開</translation>
    </message>
    <message>
        <source>Collapse menu</source>
        <translation>メニューを折りたたむ</translation>
    </message>
    <message>
        <source>Not ready for Orvo yet</source>
        <translation>まだ Orvo の準備ができていません</translation>
    </message>
    <message>
        <source>The Client does not currently need, or is not yet prepared for, a Orvo engagement. Before entering the track, the Client Partner should help refine the problem, secure executive sponsorship, align expectations and create enough room for exploration.</source>
        <translation>クライアントは現時点で Orvo のエンゲージメントを必要としていないか、まだ準備ができていません。トラックに入る前に、Client Partner が課題の明確化、経営層の支援の確保、期待値のすり合わせ、探索のための十分な余地づくりを支援する必要があります。</translation>
    </message>
    <message>
        <source>Run a problem-framing conversation before proposing an engagement.</source>
        <translation>エンゲージメントを提案する前に、課題を整理するための対話を行ってください。</translation>
    </message>
    <message>
        <source>Identify the executive owner and the decision they need to make.</source>
        <translation>責任を持つ経営幹部と、その人が下すべき意思決定を特定してください。</translation>
    </message>
    <message>
        <source>Use a short inspiration session to increase openness and reduce the demand for a fixed scope too early.</source>
        <translation>短いインスピレーションセッションで開放性を高め、早い段階で固定スコープを求める傾向を和らげてください。</translation>
    </message>
    <message>
        <source>One fast lap</source>
        <translation>速い一周</translation>
    </message>
    <message>
        <source>Skimwalk recommended</source>
        <translation>Skimwalk を推奨</translation>
    </message>
    <message>
        <source>There is potential, but the opportunity still needs more traction or clarity before a full race. A Skimwalk with vertical cases and horizontal capabilities can help qualify the Client and determine whether they are ready for the starting grid.</source>
        <translation>可能性はありますが、本格的なレースの前に、もっと勢いか明確さが必要です。業界別の事例と横断的なケイパビリティを組み合わせた Skimwalk で、クライアントを見極め、スターティンググリッドに立つ準備ができているかを判断できます。</translation>
    </message>
    <message>
        <source>Book a Skimwalk with vertical cases close to the Client’s challenge.</source>
        <translation>クライアントの課題に近い業界事例を使って Skimwalk を予約してください。</translation>
    </message>
    <message>
        <source>Use the tour to test sponsorship and appetite for exploration.</source>
        <translation>ツアーを通じて、経営層の支援と探索への意欲を確かめてください。</translation>
    </message>
    <message>
        <source>Agree on what would have to be true to move to a full race.</source>
        <translation>本格的なレースに進むために何が成り立っている必要があるかを合意してください。</translation>
    </message>
    <message>
        <source>Time to race</source>
        <translation>レースの時間です</translation>
    </message>
    <message>
        <source>The Client has strong fit for an Innovation Exchange. This is an 8-week race designed to transform the challenge into prioritized hypotheses, prototypes and evidence-backed paths toward a solution.</source>
        <translation>クライアントは Innovation Exchange に非常に適しています。これは、課題を優先順位付けされた仮説、プロトタイプ、エビデンスに基づく解決への道筋へと変える 8 週間のレースです。</translation>
    </message>
    <message>
        <source>Lock the 8-week window and the executive checkpoints.</source>
        <translation>8 週間の期間と経営層とのチェックポイントを確定してください。</translation>
    </message>
    <message>
        <source>Write the challenge statement together before day one.</source>
        <translation>初日までに課題記述を一緒に作成してください。</translation>
    </message>
    <message>
        <source>Name the decision the Client wants to make at the end.</source>
        <translation>最後にクライアントが下したい意思決定を明確にしてください。</translation>
    </message>
    <message>
        <source>Build a winning season</source>
        <translation>勝てるシーズンをつくる</translation>
    </message>
    <message>
        <source>Strategic Planning</source>
        <translation>戦略プランニング</translation>
    </message>
    <message>
        <source>The Client is not only ready for a single race. They show maximum fit for a championship: strong sponsorship, openness, time and ambition to build a strategic charter that can generate multiple Orvo races over time.</source>
        <translation>クライアントは一回のレースだけでなく、それ以上の準備ができています。強い支援、開放性、時間、そして長期的に複数の Orvo レースを生み出す戦略憲章をつくる意欲があり、チャンピオンシップへの適合度が最も高い状態です。</translation>
    </message>
    <message>
        <source>Structure an executive agenda around strategic themes and ambitions.</source>
        <translation>戦略テーマと目標を軸に経営層向けのアジェンダを組み立ててください。</translation>
    </message>
    <message>
        <source>Map multiple potential races and prioritize them by value, feasibility and urgency.</source>
        <translation>複数のレース候補を洗い出し、価値、実現可能性、緊急度で優先順位を付けてください。</translation>
    </message>
    <message>
        <source>Convert the strategic charter into a roadmap of experiments, decisions and future engagements.</source>
        <translation>戦略憲章を、実験、意思決定、今後のエンゲージメントからなるロードマップに落とし込んでください。</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>課題</translation>
    </message>
    <message>
        <source>How does the Client view the problem?</source>
        <translation>クライアントは課題をどのように捉えていますか？</translation>
    </message>
    <message>
        <source>The more open the problem is, the stronger the fit for exploratory discovery, ideation and solution shaping.</source>
        <translation>課題がオープンであるほど、探索的な発見、アイデア創出、解決策の形成に適しています。</translation>
    </message>
    <message>
        <source>The Client already has a solution in mind and is only looking for validation.</source>
        <translation>クライアントはすでに解決策を想定しており、その検証だけを求めています。</translation>
    </message>
    <message>
        <source>The Client has a preferred solution and is open to only limited adjustments.</source>
        <translation>クライアントには望ましい解決策があり、限られた調整しか受け入れません。</translation>
    </message>
    <message>
        <source>The Client understands the problem but is still evaluating a few alternative paths.</source>
        <translation>クライアントは課題を理解していますが、まだいくつかの代替案を検討しています。</translation>
    </message>
    <message>
        <source>The Client has a clear understanding of the opportunity space but wants to explore different solution approaches.</source>
        <translation>クライアントは機会領域を明確に理解していますが、さまざまな解決アプローチを探りたいと考えています。</translation>
    </message>
    <message>
        <source>The problem remains largely undefined, and there is no clear view of the methodology or technology required to solve it.</source>
        <translation>課題の大部分がまだ定義されておらず、解決に必要な方法論や技術も明確ではありません。</translation>
    </message>
    <message>
        <source>Sponsorship</source>
        <translation>スポンサーシップ</translation>
    </message>
    <message>
        <source>Is there genuine executive sponsorship?</source>
        <translation>本当の経営層のスポンサーシップはありますか？</translation>
    </message>
    <message>
        <source>Orvo needs executive mandate to convert hypotheses into decisions after the engagement.</source>
        <translation>Orvo がエンゲージメント後に仮説を意思決定へつなげるには、経営層の権限委任が必要です。</translation>
    </message>
    <message>
        <source>Isolated initiative with no mandate to drive decisions afterward. No C-level involvement.</source>
        <translation>後の意思決定を推進する権限のない孤立した取り組みです。経営トップの関与はありません。</translation>
    </message>
    <message>
        <source>There is interest from a business area, but no identified executive sponsor.</source>
        <translation>事業部門の関心はありますが、経営層のスポンサーは特定されていません。</translation>
    </message>
    <message>
        <source>An executive sponsor exists but participates only occasionally.</source>
        <translation>経営層のスポンサーはいますが、関与はときどきです。</translation>
    </message>
    <message>
        <source>A senior executive actively follows the initiative and helps remove relevant barriers.</source>
        <translation>上級幹部が取り組みを積極的に見守り、重要な障壁の除去を支援しています。</translation>
    </message>
    <message>
        <source>A C-level executive is engaged, present and has decision-making authority over the domain.</source>
        <translation>経営トップが関与し、その場に参加しており、この領域の意思決定権を持っています。</translation>
    </message>
    <message>
        <source>Ambiguity</source>
        <translation>あいまいさ</translation>
    </message>
    <message>
        <source>What is the Client&apos;s tolerance for ambiguity?</source>
        <translation>クライアントはあいまいさをどの程度許容できますか？</translation>
    </message>
    <message>
        <source>Fit increases when the Client understands that the output may be testable learning, not a fixed scope.</source>
        <translation>成果が固定スコープではなく検証可能な学びになり得ると理解しているほど、適合度は高まります。</translation>
    </message>
    <message>
        <source>Expects a fully defined deliverable, including scope, timeline and pricing at the end of the engagement.</source>
        <translation>エンゲージメントの終了時に、スコープ、スケジュール、価格まで完全に定義された成果物を期待しています。</translation>
    </message>
    <message>
        <source>Accepts limited exploration but still expects near-complete predictability.</source>
        <translation>限られた探索は受け入れますが、ほぼ完全な予測可能性を今も期待しています。</translation>
    </message>
    <message>
        <source>Open to hypotheses, provided there is a clear path for prioritization and decision-making.</source>
        <translation>優先順位付けと意思決定への明確な道筋があれば、仮説を受け入れます。</translation>
    </message>
    <message>
        <source>Values prototypes and learning, even when a definitive answer is not immediately available.</source>
        <translation>すぐに明確な答えが出なくても、プロトタイプと学びを重視します。</translation>
    </message>
    <message>
        <source>Comfortable leaving the engagement with hypotheses and prototypes ready for testing.</source>
        <translation>検証可能な仮説とプロトタイプを持ってエンゲージメントを終えることに抵抗がありません。</translation>
    </message>
    <message>
        <source>Timing</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>What does the timeline look like?</source>
        <translation>スケジュールはどのような状況ですか？</translation>
    </message>
    <message>
        <source>The track requires space. A stronger timeline improves the odds of running a complete cycle with quality.</source>
        <translation>トラックには余裕が必要です。スケジュールに余裕があるほど、質の高い一周を完走できる可能性が高まります。</translation>
    </message>
    <message>
        <source>Highly urgent. The issue should already have been solved.</source>
        <translation>非常に緊急です。本来ならすでに解決されているべき問題です。</translation>
    </message>
    <message>
        <source>Very limited time available; the Client is looking for an immediate answer.</source>
        <translation>使える時間がとても限られており、クライアントは即答を求めています。</translation>
    </message>
    <message>
        <source>Some time exists, but there is significant short-term pressure.</source>
        <translation>時間はいくらかありますが、短期的なプレッシャーが大きい状況です。</translation>
    </message>
    <message>
        <source>Reasonable timeframe for discovery, alignment and initial prototyping.</source>
        <translation>発見、すり合わせ、初期のプロトタイピングに十分な期間があります。</translation>
    </message>
    <message>
        <source>The timeline supports a complete Orvo cycle, minimum of 8 weeks.</source>
        <translation>スケジュールは最低 8 週間の完全な Orvo サイクルを確保できます。</translation>
    </message>
    <message>
        <source>Openness</source>
        <translation>開放性</translation>
    </message>
    <message>
        <source>How open is the Client to new possibilities?</source>
        <translation>クライアントは新しい可能性にどの程度オープンですか？</translation>
    </message>
    <message>
        <source>Orvo creates more value when the Client is willing to discover new questions, not only confirm existing beliefs.</source>
        <translation>クライアントが既存の考えを確かめるだけでなく、新しい問いを見つけようとするとき、Orvo はより大きな価値を生み出します。</translation>
    </message>
    <message>
        <source>Needs to confirm existing beliefs or validate an implementation requested by headquarters.</source>
        <translation>既存の考えを確かめるか、本社から求められた実装を裏付ける必要があります。</translation>
    </message>
    <message>
        <source>Open to minor variations, provided they do not significantly change the original request.</source>
        <translation>当初の依頼を大きく変えない範囲であれば、小さな変更を受け入れます。</translation>
    </message>
    <message>
        <source>Willing to challenge some assumptions and compare alternatives.</source>
        <translation>いくつかの前提を問い直し、代替案を比較する意欲があります。</translation>
    </message>
    <message>
        <source>Demonstrates curiosity about new problems, models and opportunities.</source>
        <translation>新しい課題、モデル、機会に好奇心を示しています。</translation>
    </message>
    <message>
        <source>Open to discovering entirely new problems and solutions beyond the original context.</source>
        <translation>当初の文脈を超えて、まったく新しい課題や解決策を発見することにオープンです。</translation>
    </message>
    <message>
        <source>Ask discovery questions that separate the business pain from the requested solution.</source>
        <translation>ビジネス上の課題と要求された解決策を切り分ける、発見のための質問をしてください。</translation>
    </message>
    <message>
        <source>Map who owns the business outcome, not only who owns the project request.</source>
        <translation>プロジェクトの依頼者だけでなく、ビジネス成果に責任を持つのは誰かを把握してください。</translation>
    </message>
    <message>
        <source>Position Orvo as a way to reduce uncertainty before committing major investment.</source>
        <translation>大きな投資を決める前に不確実性を減らす手段として Orvo を位置づけてください。</translation>
    </message>
    <message>
        <source>Check what is driving the deadline — a real event, or a habit of urgency.</source>
        <translation>締め切りを決めているのは何かを確かめてください — 実際のイベントか、急ぐことが習慣になっているだけか。</translation>
    </message>
    <message>
        <source>Bring an example from another industry to widen the frame before narrowing it.</source>
        <translation>視野を絞り込む前に広げるため、別の業界の事例を紹介してください。</translation>
    </message>
    <message>
        <source>Recommended Orvo path</source>
        <translation>推奨される Orvo のパス</translation>
    </message>
    <message>
        <source>Scores by dimension</source>
        <translation>ディメンション別スコア</translation>
    </message>
    <message>
        <source>Next moves</source>
        <translation>次のアクション</translation>
    </message>
    <message>
        <source>Coaching for the next conversation</source>
        <translation>次回の対話に向けたコーチング</translation>
    </message>
    <message>
        <source>Answer again</source>
        <translation>もう一度回答する</translation>
    </message>
    <message>
        <source>Esc: back</source>
        <translation>Esc：戻る</translation>
    </message>
    <message>
        <source>Esc or a two-second press: sign out</source>
        <translation>Esc または2秒間の長押し：サインアウト</translation>
    </message>
    <message>
        <source>Sign out of this screen?</source>
        <translation>この画面からサインアウトしますか？</translation>
    </message>
    <message>
        <source>The screen goes back to the welcome pages.</source>
        <translation>画面はようこそページに戻ります。</translation>
    </message>
    <message>
        <source>Attendee full name</source>
        <translation>参加者のフルネーム</translation>
    </message>
    <message>
        <source>BFSI (Banking, Financial Services &amp; Insurance)</source>
        <translation>BFSI（銀行・金融サービス・保険）</translation>
    </message>
    <message>
        <source>CMT (Communications, Media &amp; Technology)</source>
        <translation>CMT（通信・メディア・テクノロジー）</translation>
    </message>
    <message>
        <source>ERU (Energy, Resources &amp; Utilities)</source>
        <translation>ERU（エネルギー・資源・公益事業）</translation>
    </message>
    <message>
        <source>Job title or position</source>
        <translation>役職または職位</translation>
    </message>
    <message>
        <source>Position (optional)</source>
        <translation>役職（任意）</translation>
    </message>
    <message>
        <source>Role (optional)</source>
        <translation>役割（任意）</translation>
    </message>
    <message>
        <source>e.g., Decision Maker, Influencer</source>
        <translation>例：意思決定者、影響者</translation>
    </message>
    <message>
        <source>No badge code yet</source>
        <translation>バッジコードはまだありません</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>すべて印刷</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>すべてダウンロード</translation>
    </message>
    <message>
        <source>Suggest a day</source>
        <translation>1日の案を提案</translation>
    </message>
    <message>
        <source>Publish and book the rooms</source>
        <translation>公開して部屋を予約</translation>
    </message>
    <message>
        <source>Share the invite</source>
        <translation>招待を共有</translation>
    </message>
    <message>
        <source>Replace the agenda?</source>
        <translation>アジェンダを置き換えますか？</translation>
    </message>
    <message>
        <source>The current blocks go away, and the rooms they had booked are released.</source>
        <translation>現在のブロックは削除され、予約されていた部屋は解放されます。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>A fast-growing company modernizing its core operations.</source>
        <translation>中核業務の近代化を進める急成長企業。</translation>
    </message>
    <message>
        <source>A market-leading organization with a strong innovation agenda.</source>
        <translation>強力なイノベーション計画を持つ業界トップの組織。</translation>
    </message>
    <message>
        <source>A traditional institution starting a broad digital transformation.</source>
        <translation>大規模なデジタル変革に着手した伝統ある機関。</translation>
    </message>
    <message>
        <source>Align leadership around a joint innovation roadmap.</source>
        <translation>共同のイノベーション・ロードマップで経営陣の足並みをそろえる。</translation>
    </message>
    <message>
        <source>All Hands, Graduation, Tech Talk…</source>
        <translation>全社集会、卒業式、テックトーク…</translation>
    </message>
    <message>
        <source>Business Leaders</source>
        <translation>事業部門リーダー</translation>
    </message>
    <message>
        <source>C-Level</source>
        <translation>経営層</translation>
    </message>
    <message>
        <source>Event name</source>
        <translation>イベント名</translation>
    </message>
    <message>
        <source>Explore AI and cloud solutions for the next wave of growth.</source>
        <translation>次の成長の波に向けて AI とクラウドのソリューションを探る。</translation>
    </message>
    <message>
        <source>Innovation Team</source>
        <translation>イノベーションチーム</translation>
    </message>
    <message>
        <source>Renewal conversation, CIO will attend.</source>
        <translation>更新の商談で、CIO が出席します。</translation>
    </message>
    <message>
        <source>See working demos built on their own data and processes.</source>
        <translation>自社のデータとプロセスで作られた動くデモを見る。</translation>
    </message>
    <message>
        <source>Technical Team</source>
        <translation>技術チーム</translation>
    </message>
    <message>
        <source>Technology Leaders</source>
        <translation>技術部門リーダー</translation>
    </message>
    <message>
        <source>you</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Physical AI</source>
        <translation>フィジカル AI</translation>
    </message>
    <message>
        <source>Robotics and AI acting on the physical world.</source>
        <translation>物理世界に働きかけるロボティクスと AI。</translation>
    </message>
    <message>
        <source>Computer vision</source>
        <translation>コンピュータビジョン</translation>
    </message>
    <message>
        <source>Reading images and video: inspection, counting, safety.</source>
        <translation>画像と映像の読み取り：検査、カウント、安全。</translation>
    </message>
    <message>
        <source>AI for data and service</source>
        <translation>データとサービスのための AI</translation>
    </message>
    <message>
        <source>Assistants, agents and decisions over the client data.</source>
        <translation>顧客データに基づくアシスタント、エージェント、意思決定。</translation>
    </message>
    <message>
        <source>IoT and connected operations</source>
        <translation>IoT とコネクテッド・オペレーション</translation>
    </message>
    <message>
        <source>Sensors, telemetry and reacting to what the field reports.</source>
        <translation>センサー、テレメトリ、現場からの報告への対応。</translation>
    </message>
    <message>
        <source>Digital twin</source>
        <translation>デジタルツイン</translation>
    </message>
    <message>
        <source>A live model of a plant, product or process to simulate on.</source>
        <translation>シミュレーションに使う工場・製品・プロセスのライブモデル。</translation>
    </message>
    <message>
        <source>XR — AR, VR and MR</source>
        <translation>XR — AR・VR・MR</translation>
    </message>
    <message>
        <source>Training, guided maintenance and immersive walkthroughs.</source>
        <translation>トレーニング、ガイド付き保守、没入型ウォークスルー。</translation>
    </message>
    <message>
        <source>Cybersecurity</source>
        <translation>サイバーセキュリティ</translation>
    </message>
    <message>
        <source>Threat detection, zero trust, security operations.</source>
        <translation>脅威検知、ゼロトラスト、セキュリティ運用。</translation>
    </message>
    <message>
        <source>Post-quantum cryptography (PQC)</source>
        <translation>耐量子計算機暗号 (PQC)</translation>
    </message>
    <message>
        <source>Quantum-safe migration for keys, certificates and data.</source>
        <translation>鍵・証明書・データの耐量子移行。</translation>
    </message>
    <message>
        <source>SAP &amp; enterprise core</source>
        <translation>SAP とエンタープライズ・コア</translation>
    </message>
    <message>
        <source>S/4HANA journeys, clean core and enterprise processes.</source>
        <translation>S/4HANA への移行、クリーンコア、業務プロセス。</translation>
    </message>
    <message>
        <source>Cloud &amp; platforms</source>
        <translation>クラウドとプラットフォーム</translation>
    </message>
    <message>
        <source>Migration, landing zones and platform engineering.</source>
        <translation>移行、ランディングゾーン、プラットフォームエンジニアリング。</translation>
    </message>
    <message>
        <source>Data &amp; analytics</source>
        <translation>データと分析</translation>
    </message>
    <message>
        <source>Data platforms, governance and decision dashboards.</source>
        <translation>データ基盤、ガバナンス、意思決定ダッシュボード。</translation>
    </message>
    <message>
        <source>Existing Customer</source>
        <translation>既存顧客</translation>
    </message>
    <message>
        <source>Governmental Institution</source>
        <translation>政府機関</translation>
    </message>
    <message>
        <source>Prospect</source>
        <translation>見込み客</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>ACCESSIBILITY</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Reduce motion</source>
        <translation>視差効果を減らす</translation>
    </message>
    <message>
        <source>Animations and transitions end at once</source>
        <translation>アニメーションと画面切り替えをすぐに終えます</translation>
    </message>
    <message>
        <source>Swipe to see all %s badges</source>
        <translation>スワイプしてすべての入館証（%s 件）を表示</translation>
    </message>
    <message>
        <source>Open all badges</source>
        <translation>すべての入館証を表示</translation>
    </message>
    <message>
        <source>Not sent: this ticket is closed</source>
        <translation>未送信：このチケットはクローズされています</translation>
    </message>
    <message>
        <source>Upload cancelled: the ticket was not sent</source>
        <translation>アップロードを取り消しました：チケットは送信されていません</translation>
    </message>
    <message>
        <source>Your sign-in will not be remembered: the system keyring did not keep it. Next time, sign in again.</source>
        <translation>サインイン情報は保存されません。システムのキーリングが保存しませんでした。次回はもう一度サインインしてください。</translation>
    </message>
    <message>
        <source>The connection dropped before the server answered. Your change may not have been saved: check before trying again.</source>
        <translation>サーバーが応答する前に接続が切れました。変更が保存されていない可能性があります。もう一度試す前に確認してください。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Change photo</source>
        <translation>写真を変更</translation>
    </message>
    <message>
        <source>Could not attach again: %s</source>
        <translation>もう一度添付できませんでした: %s</translation>
    </message>
    <message>
        <source>Not an accepted file type: %s</source>
        <translation>受け付けられないファイル形式です: %s</translation>
    </message>
    <message>
        <source>At most %s characters</source>
        <translation>%s 文字まで</translation>
    </message>
    <message>
        <source>Your ticket may have been created, but its answer was lost. Check your tickets before sending it again.</source>
        <translation>チケットは作成された可能性がありますが、応答が失われました。もう一度送信する前にチケットを確認してください。</translation>
    </message>
    <message>
        <source>The ticket was not created. You can send it again.</source>
        <translation>チケットは作成されませんでした。もう一度送信できます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the conversation: %s</source>
        <translation>会話を更新できませんでした: %s</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the list: %s</source>
        <translation>リストを更新できませんでした: %s</translation>
    </message>
    <message>
        <source>The account exists</source>
        <translation>アカウントは作成済みです</translation>
    </message>
    <message>
        <source>The answer to creating %s was lost, but the account was made. Its one-time password cannot be shown: reset its password to set one to pass on.</source>
        <translation>%s の作成に対する応答は失われましたが、アカウントは作成されました。ワンタイムパスワードは表示できません。パスワードをリセットして、渡すためのパスワードを設定してください。</translation>
    </message>
    <message>
        <source>The account %s was not created. You can create it again.</source>
        <translation>アカウント %s は作成されませんでした。もう一度作成できます。</translation>
    </message>
    <message>
        <source>Microphone getting ready…</source>
        <translation>マイクを準備しています…</translation>
    </message>
    <message>
        <source>The voice message was not recorded properly and was not sent. Please record it again.</source>
        <translation>ボイスメッセージが正しく録音されなかったため、送信されませんでした。もう一度録音してください。</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open needs an address, e.g. --open /kiosk</source>
        <translation>ウィンドウは最初のページで開きました: --open にはアドレスが必要です (例: --open /kiosk)</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of at most %s characters; the one given has %s</source>
        <translation>ウィンドウは最初のページで開きました: --open に指定できるアドレスは最大 %s 文字です。指定されたアドレスは %s 文字です</translation>
    </message>
    <message>
        <source>The window opened on its first page: --open takes an address of this program beginning with &quot;/&quot;, e.g. /kiosk</source>
        <translation>ウィンドウは最初のページで開きました: --open には「/」で始まるこのプログラムのアドレスを指定します (例: /kiosk)</translation>
    </message>
    <message>
        <source>Booking not confirmed</source>
        <translation>予約は確認できていません</translation>
    </message>
    <message>
        <source>The server did not answer, so the booking may have been made. Look at the room&apos;s times before booking again.</source>
        <translation>サーバーから応答がなかったため、予約が作成されている可能性があります。もう一度予約する前に、部屋の予約状況を確認してください。</translation>
    </message>
    <message>
        <source>The server did not answer, and the room is not booked. You can book it again.</source>
        <translation>サーバーから応答がなく、部屋は予約されていません。もう一度予約できます。</translation>
    </message>
    <message>
        <source>Not booked</source>
        <translation>予約されていません</translation>
    </message>
    <message>
        <source>Not confirmed: check the room</source>
        <translation>未確認：部屋を確認してください</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles are not set: %s. Set them with Manage Roles.</source>
        <translation>アカウント %s は存在しますが、次のロールが設定されていません: %s。「ロールを管理」で設定してください。</translation>
    </message>
    <message>
        <source>The account %s exists, but these roles may not be set: %s. Check them with Manage Roles.</source>
        <translation>アカウント %s は存在しますが、次のロールは設定されていない可能性があります: %s。「ロールを管理」で確認してください。</translation>
    </message>
    <message>
        <source>The account %s exists: your earlier attempt made it. Find it in the list to reset its password.</source>
        <translation>アカウント %s は存在します。前回の操作で作成されました。一覧で見つけてパスワードをリセットしてください。</translation>
    </message>
    <message>
        <source>Open the booking and look at its information before editing it again.</source>
        <translation>もう一度編集する前に、予約を開いて情報を確認してください。</translation>
    </message>
    <message>
        <source>Look at your rating of the area before rating it again.</source>
        <translation>もう一度評価する前に、この部門へのあなたの評価を確認してください。</translation>
    </message>
    <message>
        <source>Save it again to go on: at worst the assessment is kept twice.</source>
        <translation>続けるにはもう一度保存してください。最悪の場合でも、評価が2回保存されるだけです。</translation>
    </message>
    <message>
        <source>The server&apos;s answer did not arrive, so there is no link to share yet. Share again: asking once more does no harm.</source>
        <translation>サーバーの応答が届かなかったため、共有するリンクはまだありません。もう一度共有してください。再度依頼しても問題はありません。</translation>
    </message>
    <message>
        <source>Try the change again: if your current password is refused, the new one was saved.</source>
        <translation>もう一度変更を試してください。現在のパスワードが拒否された場合は、新しいパスワードが保存されています。</translation>
    </message>
    <message>
        <source>Set it again: the same new password does no harm.</source>
        <translation>もう一度設定してください。同じ新しいパスワードなら問題はありません。</translation>
    </message>
    <message>
        <source>Try to sign in again later: if your account is gone, it was deleted.</source>
        <translation>後でもう一度サインインしてみてください。アカウントがなくなっていれば、削除されています。</translation>
    </message>
    <message>
        <source>Try to sign in with this username and password: if it was sent, you are told it awaits approval.</source>
        <translation>このユーザー名とパスワードでサインインしてみてください。送信されていれば、承認待ちであることが表示されます。</translation>
    </message>
    <message>
        <source>Check the status before asking again.</source>
        <translation>もう一度依頼する前に状況を確認してください。</translation>
    </message>
    <message>
        <source>Look at your role in the profile before switching again.</source>
        <translation>もう一度切り替える前に、プロフィールで現在のロールを確認してください。</translation>
    </message>
    <message>
        <source>The server&apos;s answer for %s did not arrive, so it is not attached yet. Send it again: the ticket shows each file once.</source>
        <translation>%s に対するサーバーの応答が届かなかったため、まだ添付されていません。もう一度送信してください。チケットには各ファイルが1回だけ表示されます。</translation>
    </message>
    <message>
        <source>We couldn&apos;t load the dashboard data. Please check your connection and try again.</source>
        <translation>ダッシュボードのデータを読み込めませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Conversation</source>
        <translation>会話</translation>
    </message>
    <message>
        <source>Not sent. Send again</source>
        <translation>未送信。もう一度送信</translation>
    </message>
    <message>
        <source>Play voice note, %s of %s</source>
        <translation>ボイスメモを再生、%s / %s</translation>
    </message>
    <message>
        <source>Pause voice note, %s of %s</source>
        <translation>ボイスメモを一時停止、%s / %s</translation>
    </message>
    <message>
        <source>Voice note getting ready, %s of %s</source>
        <translation>ボイスメモを準備中、%s / %s</translation>
    </message>
    <message>
        <source>Download %s</source>
        <translation>%s をダウンロード</translation>
    </message>
    <message>
        <source>Open image %s</source>
        <translation>画像 %s を開く</translation>
    </message>
    <message>
        <source>Open video %s</source>
        <translation>動画 %s を開く</translation>
    </message>
    <message>
        <source>Open audio %s</source>
        <translation>音声 %s を開く</translation>
    </message>
    <message>
        <source>Open file %s</source>
        <translation>ファイル %s を開く</translation>
    </message>
    <message>
        <source>A voice message is still being sent. If you sign out now, it will not be sent.</source>
        <translation>ボイスメッセージをまだ送信中です。今サインアウトすると、送信されません。</translation>
    </message>
    <message>
        <source>A file is still being sent. If you sign out now, it will not be sent.</source>
        <translation>ファイルをまだ送信中です。今サインアウトすると、送信されません。</translation>
    </message>
</context>
</TS>