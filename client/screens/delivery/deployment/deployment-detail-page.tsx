import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the deployment screen until it is built. */
export function DeploymentPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Deployment" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will show one deployment with its steps, logs and artifacts."
      />
    </div>
  );
}
