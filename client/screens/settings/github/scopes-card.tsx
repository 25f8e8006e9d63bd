import { useSettingsStore } from '../../../core/stores';
import { SettingsCard } from '../parts/settings-card';
import { scopeDescription, shownScopes } from './github-rules';

export function ScopesCard() {
  const github = useSettingsStore((state) => state.github);
  return (
    <SettingsCard
      title="Scopes"
      description={
        github.status === 'connected'
          ? 'Granted to the current authorisation.'
          : 'Requested when you connect. Nothing is granted until you authorise.'
      }
    >
      <ul className="flex flex-col gap-2">
        {shownScopes(github).map((scope) => (
          <li key={scope} className="flex items-start gap-3">
            <span className="shrink-0 rounded-sm border border-line-subtle bg-surface-2 px-1.5 py-0.5 font-mono text-xs text-fg">
              {scope}
            </span>
            <span className="text-sm text-fg-2">{scopeDescription(scope)}</span>
          </li>
        ))}
      </ul>
    </SettingsCard>
  );
}
