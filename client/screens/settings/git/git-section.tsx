import { FolderOpen, KeyRound } from 'lucide-react';
import { useState } from 'react';
import { chooseFolder, isDesktop } from '../../../core/bridge';
import { settingsStore, useSettingsStore, type GitSettings } from '../../../core/stores';
import { Button, Input, ReasonTooltip, SegmentedControl, Switch } from '../../../kit';
import { SettingsCard } from '../parts/settings-card';
import { fieldNote, SettingsField } from '../parts/settings-field';
import { SettingsRow } from '../parts/settings-row';

const PICKER_OUTSIDE_HOST =
  'The native folder picker is only available in the Vantor Tarnhold desktop app. Type or paste a path instead.';
const PICKER_FAILED = 'The folder picker could not be opened. Enter the path manually.';

const store = (changes: Partial<GitSettings>) => settingsStore.getState().change('git', changes);

function CloneDirectoryField({ value }: { value: string }) {
  const [error, setError] = useState<string | null>(null);
  const [picking, setPicking] = useState(false);
  const desktop = isDesktop();

  async function browse() {
    setError(null);
    setPicking(true);
    try {
      const folder = await chooseFolder('Choose the default clone directory', value || undefined);
      if (folder) store({ cloneDirectory: folder });
    } catch {
      setError(PICKER_FAILED);
    } finally {
      setPicking(false);
    }
  }

  return (
    <SettingsField
      id="git-clone-directory"
      label="Default clone directory"
      hint="Repositories are cloned into a folder named after the repository inside this directory."
      error={error}
    >
      <div className="flex items-center gap-2">
        <Input
          id="git-clone-directory"
          className="flex-1 font-mono"
          value={value}
          invalid={error !== null}
          aria-describedby={fieldNote('git-clone-directory', error)}
          onChange={(event) => {
            setError(null);
            store({ cloneDirectory: event.target.value });
          }}
        />
        <ReasonTooltip reason={desktop ? null : PICKER_OUTSIDE_HOST}>
          <Button
            disabled={!desktop}
            loading={picking}
            leftIcon={<FolderOpen className="size-3.5" />}
            onClick={() => void browse()}
          >
            Browse…
          </Button>
        </ReasonTooltip>
      </div>
    </SettingsField>
  );
}

function WorkspaceCard({ git }: { git: GitSettings }) {
  return (
    <SettingsCard
      title="Workspace"
      description="Where repositories land when you clone them from Vantor Tarnhold."
      flush
    >
      <div className="border-b border-line-subtle p-4">
        <CloneDirectoryField value={git.cloneDirectory} />
      </div>
      <SettingsRow
        label="Default branch name"
        description="Used when Vantor Tarnhold initialises a repository or opens the create-branch dialog."
        htmlFor="git-default-branch"
      >
        <Input
          id="git-default-branch"
          className="w-[200px] font-mono"
          value={git.defaultBranch}
          onChange={(event) => store({ defaultBranch: event.target.value })}
        />
      </SettingsRow>
      <SettingsRow
        label="Git backend"
        description="libgit2 is in-process and cancellable; the native binary follows your global git configuration."
      >
        <SegmentedControl<GitSettings['provider']>
          aria-label="Preferred git provider"
          items={[
            { value: 'libgit2', label: 'libgit2' },
            { value: 'native', label: 'Native git' },
          ]}
          value={git.provider}
          onValueChange={(provider) => store({ provider })}
        />
      </SettingsRow>
    </SettingsCard>
  );
}

function CommitIdentityCard({ git }: { git: GitSettings }) {
  return (
    <SettingsCard
      title="Commit identity"
      description="Written to the author and committer fields of every commit created here."
      flush
    >
      <div className="grid gap-4 border-b border-line-subtle p-4 sm:grid-cols-2">
        <SettingsField id="git-author-name" label="Author name">
          <Input
            id="git-author-name"
            value={git.authorName}
            onChange={(event) => store({ authorName: event.target.value })}
          />
        </SettingsField>
        <SettingsField id="git-author-email" label="Author email">
          <Input
            id="git-author-email"
            type="email"
            value={git.authorEmail}
            onChange={(event) => store({ authorEmail: event.target.value })}
          />
        </SettingsField>
      </div>
      <SettingsRow
        label="Sign commits with GPG"
        description="Requires a signing key available to the local gpg agent."
        htmlFor="git-gpg-sign"
        descriptionId="git-gpg-sign-description"
      >
        <Switch
          id="git-gpg-sign"
          aria-describedby="git-gpg-sign-description"
          checked={git.gpgSign}
          onCheckedChange={(gpgSign) => store({ gpgSign })}
        />
      </SettingsRow>
      {git.gpgSign && (
        <div className="border-t border-line-subtle p-4">
          <SettingsField
            id="git-signing-key"
            label="Signing key ID"
            hint="Leave empty to let gpg select the default key for the author email."
          >
            <Input
              id="git-signing-key"
              className="font-mono"
              leftIcon={<KeyRound />}
              placeholder="3AA5C34371567BD2"
              aria-describedby="git-signing-key-hint"
              value={git.signingKey}
              onChange={(event) => store({ signingKey: event.target.value })}
            />
          </SettingsField>
        </div>
      )}
    </SettingsCard>
  );
}

export function GitSection() {
  const git = useSettingsStore((state) => state.git);
  return (
    <>
      <WorkspaceCard git={git} />
      <CommitIdentityCard git={git} />
    </>
  );
}
